#include "layout/window_rect.h"

#include <algorithm>
#include <cmath>

namespace layout {

bool UsableScreen(double screenWidth, double screenHeight) {
    return std::isfinite(screenWidth) && std::isfinite(screenHeight) && screenWidth > 0 && screenHeight > 0;
}

int TaskbarTwips(int taskbarPixels, double screenHeight, float dpiRatio) {
    // Screen heights are in twips at 15 a pixel, scaled by DpiRatio like the constants.
    const double pixelsHigh = dpiRatio > 0 ? screenHeight / (15 * double(dpiRatio)) : 0;
    const int limit = std::max(0, int(pixelsHigh / 2));
    return std::clamp(taskbarPixels, 0, limit) * 15;
}

WindowRect MaxWindowRect(double screenWidth, double screenHeight, int taskbarPixels, float dpiRatio) {
    const double taskbar = TaskbarTwips(taskbarPixels, screenHeight, dpiRatio) * double(dpiRatio);
    return {0, 0, screenWidth, screenHeight - taskbar};
}

namespace {

// A strip of a reported work area, in twips: a bogus report leaves none or half the screen.
double Strip(double twips, double screenSize) {
    if (!std::isfinite(twips)) return 0;
    return std::clamp(twips, 0.0, screenSize / 2);
}

}  // namespace

WindowRect MaxWindowRect(double screenWidth, double screenHeight, int taskbarPixels, float dpiRatio,
                         const WindowRect& workArea) {
    WindowRect r = MaxWindowRect(screenWidth, screenHeight, taskbarPixels, dpiRatio);
    const double above = Strip(workArea.top, screenHeight);
    const double left = Strip(workArea.left, screenWidth);
    const double right = Strip(screenWidth - (workArea.left + workArea.width), screenWidth);
    r.left += left;
    r.top += above;
    r.width -= left + right;
    r.height = std::max(r.height - above, 0.0);
    return r;
}

WindowRect NormalWindowRect(double screenWidth, double screenHeight, float dpiRatio) {
    const double d = dpiRatio;
    return {screenWidth / 2 - 6000 * d, screenHeight / 2 - 4275 * d, 12255 * d, 9115 * d};
}

WindowRect ImposedWindowRect(const WindowRect& r, float dpiRatio) {
    const double d = dpiRatio;
    return {r.left, r.top, std::max(r.width, kLeastLaidOutWidth * d), std::max(r.height, kLeastLaidOutHeight * d)};
}

bool FitsWorkArea(const WindowRect& r, const WindowRect& workArea) {
    // Half a twip of slack: sizes scaled by DpiRatio come out a hair over whole pixels.
    constexpr double kSlack = 0.5;
    return r.width <= workArea.width + kSlack && r.height <= workArea.height + kSlack;
}

WindowRect KeptInside(const WindowRect& r, const WindowRect& area) {
    WindowRect kept = r;
    kept.left = std::max(std::min(r.left, area.left + area.width - r.width), area.left);
    kept.top = std::max(std::min(r.top, area.top + area.height - r.height), area.top);
    return kept;
}

}  // namespace layout
