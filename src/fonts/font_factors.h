#pragma once
// The fixed factors by which a label's font size follows its master's, shared by the
// start-up's font restore and the font menus. A size is the master's size times the
// factor in double precision, kept in single precision as the labels' sizes are.
namespace fonts {

// Of the full-text English size: the word list's phonetic and meaning columns.
inline constexpr double kWordListPronFactor = 0.684;
inline constexpr double kWordListMeaningFactor = 0.74;
// Of the sentence English size: word-in-sentence study's current word, its phonetic and
// its word row.
inline constexpr double kRecordWordFactor = 1.458;
inline constexpr double kRecordPronFactor = 0.55;
inline constexpr double kRecordRowFactor = 0.79;
// Of the sentence Chinese size: the fill-in hints and the note box, and the phonetic hint.
inline constexpr double kHintFactor = 0.857;
inline constexpr double kHintPronFactor = 0.929;

inline double FactorSize(double size, double factor) { return static_cast<float>(size * factor); }

}  // namespace fonts
