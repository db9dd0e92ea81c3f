#pragma once
// The rules of the study clocks and counters on plain values: the hh:mm:ss text, the
// "*" lists of studied sentences and words, the counter cells, the points and the stars.
#include <array>
#include <string>
#include <string_view>

namespace scores {

// t whole seconds as hh:mm:ss, two digits at least in each part: 3725 is "01:02:05",
// a hundred hours "100:00:00".
std::string ClockText(long long seconds);

// The study-data and word-data texts: "*", then each entry followed by "*". A text that does
// not begin with "*" (a missing, empty or foreign file) is taken as the empty list, so that
// an entry appended to it is found by the next search.
std::string DataTextOrEmptyList(std::string text);
// The number of entries: the "*" marks less one.
int DataKeyCount(std::string_view text);
// Appends `entry` unless the text holds it between "*" marks already; whether it was new.
bool AddDataEntry(std::string& text, std::string_view entry);
// An entry a list can hold: not empty and without a "*", which would split it.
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
