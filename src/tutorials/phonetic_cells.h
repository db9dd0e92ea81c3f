#pragma once
// The 48 cells of the phonetic chart: where each lies on the chart's picture and which
// recording it plays.
#include <array>
#include <string>
#include <string_view>

namespace tutorials {

struct PhoneticCell {
    double left, top, width, height;  // twips at 96 dpi
    std::string_view sound;           // the recording's name, without ".mp3"
};

inline constexpr int kPhoneticCellCount = 48;
inline constexpr double kMarkerWidth = 570, kMarkerHeight = 540;

// Cell i (1 to 48) is element i - 1.
const std::array<PhoneticCell, kPhoneticCellCount>& PhoneticCells();

// "\SETTING\Sound\pron\<sound>.mp3".
std::string PhoneticSoundFile(std::string_view sound);

}  // namespace tutorials
