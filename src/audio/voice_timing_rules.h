#pragma once
// The pure rules of the voice-timing panel: a time box stepped or shifted by seconds, and
// a record given new start and end times without touching any other character.
#include <optional>
#include <string>
#include <string_view>

namespace audio {

// The box's number (its leading number, 0 when none) plus `seconds`, as decimal text.
std::string ShiftedTime(std::string_view boxText, double seconds);
// The box's number in the normal written form ("+0.5" gives "0.5", "abc" gives "0").
std::string NormalTime(std::string_view boxText);

// The record with the text between its second and third "#" replaced by `start` and
// between its third and fourth "#" by `end`; nullopt when it has fewer than four "#".
std::optional<std::string> WithSentenceTimes(std::string_view record, std::string_view start, std::string_view end);

}  // namespace audio
