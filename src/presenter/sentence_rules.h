#pragma once
// Pure rules behind showing a sentence: cutting a record into the fields the panels
// need, walking the tokens of an English field, the two letter tests of the word
// labels, the wrap of the Chinese line and the records of the two merge previews.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace presenter {

// What showing a sentence takes from its record. Positions are 1-based byte positions
// of the first six "#", 0 where the record has fewer; a field whose closing "#" is
// missing reads as empty, so a short record still shows what it holds.
struct SentenceRecord {
    std::array<int, 6> hashPos{};
    std::string_view english;  // text before the first "#" (the whole record when it has none)
    std::string_view start, end, anno, done;
};
SentenceRecord ParseSentenceRecord(std::string_view record);

// The tokens between the "^" marks of an English field, in order. The first character is
// taken as the opening mark. The walk always ends: an empty field has no token, and text
// after the last "^" (a field without its closing mark) is shown as one more token.
std::vector<std::string_view> WalkTokens(std::string_view englishField);

// The caption a token shows: a word token's text before its first "$", a separator as is.
std::string_view TokenCaption(std::string_view token);
bool IsKeyWord(std::string_view token);  // a word token carrying "◆"

// A blank is a caption whose first character is one of the 26 Latin letters, either case.
bool IsBlankCaption(std::string_view caption);
// Only a caption ending in a Latin letter may start a new line.
bool EndsInLetter(std::string_view caption);

// Lines of the Chinese sentence line wrapped at rowWidth: nullopt when it stays one line
// (it fits, or there is no positive row to wrap into); else Q + 1 where Q is the whole
// quotient of the rounded (width + 45 * dpi) by the rounded row width.
std::optional<int> ChineseWrapLineCount(double width, double rowWidth, double dpiRatio);

// Two English fields as one: A's closing "^" and B's opening "^" become one, with a blank
// token between them when A ends with a word token.
std::string JoinEnglishFields(std::string_view earlier, std::string_view later);

// The cover of a hidden Chinese translation: every UTF-16 unit "■" except the four marks
// "。", "，", "！" and "？", so a character above U+FFFF gives two blocks.
std::string CoverText(std::string_view chinese);

}  // namespace presenter
