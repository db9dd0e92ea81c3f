#pragma once
// The rectangles of the two window states, in twips, from the screen's size in twips,
// the taskbar's height in pixels and DpiRatio.
namespace layout {

struct WindowRect {
    double left, top, width, height;
};

// A screen whose size can be laid out on: finite and positive (no display has no size).
bool UsableScreen(double screenWidth, double screenHeight);

// The taskbar's height in twips: the pixels are taken within 0 and half the screen's
// height in pixels, and multiplied in 32 bits, so a bogus work area can neither wrap the
// product nor leave a window of no height.
int TaskbarTwips(int taskbarPixels, double screenHeight, float dpiRatio);

// The screen's width and its height above the taskbar, at the top left corner.
WindowRect MaxWindowRect(double screenWidth, double screenHeight, int taskbarPixels, float dpiRatio);
// The same less the strips the work area (in twips) leaves above, left and right of it, so
// that panels there cover no part of the window; each strip is taken within 0 and half the
// screen, as the taskbar is.
WindowRect MaxWindowRect(double screenWidth, double screenHeight, int taskbarPixels, float dpiRatio,
                         const WindowRect& workArea);
// 12255 x 9115 twips x DpiRatio a little below and right of the screen's centre (the
// offsets are 4275 and 6000, not the half sizes).
WindowRect NormalWindowRect(double screenWidth, double screenHeight, float dpiRatio);

// The smallest window the maximised layout leaves every control whole in, in twips at a
// DpiRatio of 1.
constexpr double kLeastLaidOutWidth = 12600, kLeastLaidOutHeight = 6900;  // 840 x 460 pixels
// A size the window system imposes at r's place (a tile), laid out as the maximised window is
// at the screen's size: no smaller than the least laid-out size, which the window keeps below it.
WindowRect ImposedWindowRect(const WindowRect& r, float dpiRatio);

// Whether a window of r's size fits the work area (the screen less the taskbar).
bool FitsWorkArea(const WindowRect& r, const WindowRect& workArea);
// r moved the least that puts it inside area (a window on the work area, a panel on its
// window); one larger than the area keeps its top left corner in it, so that its title band
// stays reachable.
WindowRect KeptInside(const WindowRect& r, const WindowRect& area);

}  // namespace layout
