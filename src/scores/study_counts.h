#pragma once
// The rules of the study clocks and counters on plain values: the hh:mm:ss text, the
// "*" lists of studied sentences and words, the counter cells, the points and the stars.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace scores {

// t whole seconds as hh:mm:ss, two digits at least in each part: 3725 is "01:02:05",
// a hundred hours "100:00:00".
std::string ClockText(long long seconds);

// The study-data and word-data texts: "*", then each entry followed by "*".
//
// The entries of any text, in order: the pieces between "*" marks with the blanks, line
// ends and control characters around them (and a byte order mark) left out, and no empty
// piece. A hand-edited file that lost its first or last "*", gained a blank line or a
// line end, or holds a stray "**" still gives every entry it holds.
std::vector<std::string_view> DataEntries(std::string_view text);
// The well-formed list of those entries ("*" alone when there are none), which is what
// start-up keeps and the exit writes back, so that an entry appended later is found by
// the next search and glued to none.
std::string WellFormedDataText(std::string_view text);
// The number of entries of a well-formed list: the "*" marks less one.
int DataKeyCount(std::string_view text);
// Appends `entry` unless the text holds it between "*" marks already; whether it was new.
// A text that is not a well-formed list at its ends is made one first.
bool AddDataEntry(std::string& text, std::string_view entry);
// An entry a list can hold and read back the same: not empty, without a "*", which would
// split it, and without a blank at either end, which the reader would drop.
bool IsDataEntry(std::string_view entry);
// The key of a studied sentence: the node's digits followed by the sentence number's.
std::string StudySenKey(int node, int sentence);

// A counter cell's text plus one (a text that is not a number reads as 0).
std::string CellPlusOne(std::string_view cell);

// Study points: a tenth of a point per study second, 10 per new sentence, 5 per sentence
// play, 2 per new word, 1 per word sound, rounded down.
struct StudyFigures {
    double studySeconds = 0, newSentences = 0, sentencePlays = 0, newWords = 0, wordSounds = 0;
};
long long StudyPoints(const StudyFigures& figures);

// The five stars of a row: the k-th is lit when the value reaches the k-th threshold.
using StarThresholds = std::array<long long, 5>;
inline constexpr StarThresholds kDayStars = {1000, 2000, 3000, 5000, 10000};
inline constexpr StarThresholds kTotalStars = {10000, 50000, 100000, 500000, 1000000};
std::array<bool, 5> LitStars(double value, const StarThresholds& thresholds);

}  // namespace scores
