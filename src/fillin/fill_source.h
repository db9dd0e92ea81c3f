#pragma once
// FillSource: how the current word was last completed. The word fill-in banner and the
// sentence banners of word dictation and reverse dictation choose their text from it.
namespace fillin {

inline constexpr int FillByButton = 1;
inline constexpr int FillByTyping = 2;
inline constexpr int FillByCueButton = 3;
inline constexpr int FillByArrow = 4;
inline constexpr int FillByF6 = 5;
inline constexpr int FillByWordClick = 6;
inline constexpr int FillByF8 = 7;
inline constexpr int FillByF5 = 8;
inline constexpr int FillByF10 = 9;

}  // namespace fillin
