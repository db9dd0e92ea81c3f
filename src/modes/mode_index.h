#pragma once
// The values of ModeIndex, one per study mode. Apart from the table of the modes' facts
// (modes/mode_table.h), so that code which only names a mode does not rebuild when a fact
// of some mode changes.

namespace modes {

inline constexpr int ModeAll = 1;          // full-text browse
inline constexpr int ModeSen = 2;          // sentence study
inline constexpr int ModeText = 3;         // translation practice
inline constexpr int ModeWriteWord = 4;    // word dictation
inline constexpr int ModeVideo = 5;        // video lesson
inline constexpr int ModeVoice = 6;        // word-in-sentence study
inline constexpr int ModeWrite = 7;        // free spelling
inline constexpr int ModeClick = 8;        // sentence recall
inline constexpr int ModeCurrentWord = 9;  // word fill-in
inline constexpr int ModeOrder = 10;       // word ordering
inline constexpr int ModeBack = 11;        // reverse dictation
inline constexpr int ModeMini = 12;        // mini player

}  // namespace modes
