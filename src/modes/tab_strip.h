#pragma once
// The tab strip's design geometry, in twips at 96 dpi (start-up scales it by DpiRatio):
// the nine places from the left, each a click area with its caption under it, the
// picture that fills the video tab's place on other courses, and the two rounded
// rectangles of the highlight, of which only the Left moves.
#include <span>
#include <string_view>

#include "ui/types.h"

namespace modes {

struct TabPlace {
    int place;           // 1 to 9 from the left
    double areaLeft;     // Left of the click area
    double captionLeft;  // Left of the caption label under it
    std::string_view caption;
};

// Places 1 to 9 in order; place 8 is the dictation tab, 9 the video tab.
std::span<const TabPlace> TabPlaces();
// The place's facts; nullptr for a place outside 1 .. 9.
const TabPlace* TabPlaceAt(int place);

inline constexpr int kDictationPlace = 8, kVideoPlace = 9;
inline constexpr double kTabAreaTop = 345, kTabAreaWidth = 1005, kTabAreaHeight = 1095;
inline constexpr double kTabCaptionTop = 1200, kTabCaptionWidth = 720, kTabCaptionHeight = 180;
inline constexpr double kTitleIconLeft = 9105, kTitleIconTop = 0, kTitleIconWidth = 1350, kTitleIconHeight = 1680;
inline constexpr double kOuterMarkTop = 390, kOuterMarkWidth = 1005, kOuterMarkHeight = 1095;
inline constexpr double kInnerMarkTop = 405, kInnerMarkWidth = 975, kInnerMarkHeight = 1065;
inline constexpr long kOuterMarkColor = ui::RGB(100, 100, 100), kInnerMarkColor = ui::RGB(0, 155, 218);
// MoveTabMarker: the outer mark stands 30 left of the tab's area, the inner 15 inside it.
inline constexpr double kOuterMarkOffset = 30, kInnerMarkOffset = 15;
inline constexpr int kRoundedRectangle = 4;  // Shape kind

}  // namespace modes
