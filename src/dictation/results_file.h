#pragma once
// Writing the current course's results file, with what the learner is told when it fails.
#include <string>
#include <string_view>

namespace app {
class MainForm;
}

namespace dictation {

// The results file of the current course written whole; false (error set to the system's
// error number when there was one) when it kept its old contents.
bool WriteCourseResults(const app::MainForm& m, std::string_view text, int* error = nullptr);
// The message for a results file that kept its old contents.
std::string UnsavedResultsNotice(const app::MainForm& m, int error);

}  // namespace dictation
