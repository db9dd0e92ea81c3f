#pragma once
// Automatic player volumes by course: some courses were recorded louder than others.
#include <string_view>

namespace audio {

inline constexpr int kAutoWordVolume = 70;

// Sentence volume (0 to 100) of a course and lesson in automatic volume mode.
int AutoSentenceVolume(std::string_view courseTitle, double lessonIndex);

// A volume setting held as text or number, as the player takes it: rounded half to even
// and kept within 0 to 100.
int VolumeFromSetting(double value);

}  // namespace audio
