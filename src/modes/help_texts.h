#pragma once
// The "更多快捷键" help boxes of the exercise panels: each a list of lines, shown joined by
// a carriage return and line feed with no break after the last line.
#include <span>
#include <string>
#include <string_view>

namespace modes {

enum class HelpText { WordDictationPractice, WordDictationTest, WordFillIn, ReverseDictation, FreeSpelling };

inline constexpr std::string_view kHelpTitle = "更多快捷键";

std::span<const std::string_view> HelpLines(HelpText text);
std::string HelpBoxText(HelpText text);

}  // namespace modes
