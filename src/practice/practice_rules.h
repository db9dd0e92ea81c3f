#pragma once
// The pure rules of the practice panels: which cells a translation point mode covers and
// what a pointer action on a cell does, the word under the character the look-up reports,
// the order of the word-ordering choices and the ordering accuracy.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

// --- Translation practice ---
// The three point modes held in ClickMode; any other value applies none.
constexpr int kPointChinese = 1, kPointEnglish = 2, kPointBoth = 3;

struct RowCovers {
    bool english = false;
    bool chinese = false;
};
// The cells point mode clickMode covers; nullopt when it is none of the three.
std::optional<RowCovers> CoversOfPointMode(int clickMode);
// The instruction line of a point mode; empty for none.
std::string_view PointModeTip(int clickMode);

enum class RowCell { Chinese, English };
// A press or a release with the left button (the Chinese cell takes any button alike).
enum class RowAction { Press, Release };
struct RowResponse {
    bool sound = false;        // the press or release sound
    bool toggle = false;       // the cell covered if shown, shown if covered
    bool makeCurrent = false;  // the row becomes the current sentence
    bool play = false;         // and it is played
};
RowResponse ResponseOf(int clickMode, RowCell cell, RowAction action);

// --- Word look-up under the cursor ---
// A letter of the look-up: one of a..z once lower-cased. Digits, apostrophes, accented
// letters, Chinese and spaces are not.
bool IsLookupLetter(char16_t c);

struct LookupWord {
    int charPos = 0;    // 1-based position examined, moved onto a letter
    int wordStart = 0;  // last non-letter at or before it (0: none)
    int wordEnd = 0;    // first non-letter at or after it (length + 1: none)
    std::string word;   // the letters between, as UTF-8
};
// The word around the character the box reports at the 0-based UTF-16 index `index` of
// `text`: that character, or the nearest letter to its left when it is no letter, and the
// letters on both sides of it. nullopt when the box reported no character (-1), an index
// past the text, or no letter stands at or left of it.
std::optional<LookupWord> WordAtIndex(std::string_view text, int index);

// The 1-based label whose caption equals `word` (case-sensitive), else the first whose
// caption contains it; 0 when none does.
int MatchWordLabel(const std::vector<std::string>& captions, std::string_view word);

// --- Word ordering ---
enum class ChoiceOrder { ByLetters, ByLength };
// The choices in ascending order of their key: the lower-cased text by character code (a
// text that begins a longer one first), or the length in characters. Equal keys keep the
// order they had.
std::vector<std::string> SortedChoices(std::vector<std::string> captions, ChoiceOrder order);
// The accuracy of a completed sentence: the whole part of 100 x (blanks - wrong) / blanks,
// never below 0; 0 when there are no blanks.
int OrderAccuracy(int blanks, int wrong);
// The banner of a completed sentence.
std::string OrderBannerText(int accuracy);

}  // namespace practice
