#pragma once
// What the learner changed in a lesson since it was read, for when that change could be kept
// nowhere: shown so that it can be copied, and checked against a later text of the lesson.
#include <string>
#include <string_view>

namespace content {

// The records of the lesson text `ours` that the lesson text `read` did not hold, one line
// each: the English as it shows, the Chinese in brackets, and the note after "注释：" when
// there is one ("Good morning, how are you?（早上好。）注释：ournote").
std::string LearnerChangesText(std::string_view read, std::string_view ours);

// Whether the lesson text `later` holds every record that `ours` changed or added since `read`.
bool CarriesChanges(std::string_view read, std::string_view ours, std::string_view later);

}  // namespace content
