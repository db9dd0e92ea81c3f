// The rectangles of the two window states.
#include <gtest/gtest.h>

#include "layout/window_rect.h"

namespace layout {
namespace window_rect_test {

// Checks the pure rectangle calculations for the maximised and normal window against tables of
// screens, without opening a window. Screen sizes and rectangles are in twips, while the taskbar
// is given in pixels and converted through the DPI ratio. The comparison allows a thousandth of a
// twip, because ratios such as 0.8 are not exact in single precision.
void ExpectRect(const WindowRect& got, const WindowRect& want, const char* what) {
    EXPECT_NEAR(got.left, want.left, 1e-3) << what;
    EXPECT_NEAR(got.top, want.top, 1e-3) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}

TEST(WindowRect, MaximisedCoversTheScreenAboveTheTaskbar) {
    const struct {
        const char* what;
        double screenWidth, screenHeight;
        int taskbar;
        // A ratio to 96 dpi, not the dpi itself: 0.8 stands for 120 dpi, which makes 15 * 0.8 = 12
        // twips a pixel. At 1.0 a 30 pixel taskbar takes 450 twips, leaving 13500 - 450 = 13050.
        float dpi;
        WindowRect expected;
    } cases[] = {
        {"1600 x 900, 30 pixel taskbar, 96 dpi", 24000, 13500, 30, 1.0f, {0, 0, 24000, 13050}},
        {"1920 x 1080, 40 pixels", 28800, 16200, 40, 1.0f, {0, 0, 28800, 15600}},
        {"a taskbar at the side or top", 28800, 16200, 0, 1.0f, {0, 0, 28800, 16200}},
        {"120 dpi: 12 twips a pixel", 19200, 10800, 40, 0.8f, {0, 0, 19200, 10800 - 40 * 15 * 0.8f}},
        {"a taskbar reported taller than the screen keeps half of it", 24000, 13500, 5000, 1.0f, {0, 0, 24000, 6750}},
        {"a negative report counts as none", 24000, 13500, -30, 1.0f, {0, 0, 24000, 13500}},
    };
    for (const auto& c : cases)
        ExpectRect(MaxWindowRect(c.screenWidth, c.screenHeight, c.taskbar, c.dpi), c.expected, c.what);
}

// On 1600 x 900 pixels at 96 dpi (24000 x 13500 twips), a work area in twips.
TEST(WindowRect, MaximisedFillsTheWorkAreaThePanelsLeave) {
    const struct {
        const char* what;
        // The taskbar must not be taken off a work area that already excludes it: with 30 pixels
        // and an area 13050 high the result stays 13050, not 12600.
        int taskbar;
        WindowRect workArea, expected;
    } cases[] = {
        {"a panel at the bottom", 30, {0, 0, 24000, 13050}, {0, 0, 24000, 13050}},
        {"no panel", 0, {0, 0, 24000, 13500}, {0, 0, 24000, 13500}},
        {"a panel at the top", 0, {0, 420, 24000, 13080}, {0, 420, 24000, 13080}},
        {"a panel at the left", 0, {720, 0, 23280, 13500}, {720, 0, 23280, 13500}},
        {"a panel at the right", 0, {0, 0, 23280, 13500}, {0, 0, 23280, 13500}},
        {"panels at the top and the bottom", 30, {0, 420, 24000, 12630}, {0, 420, 24000, 12630}},
        {"a work area reported off the screen keeps half of it",
         0,
         {30000, 20000, 100, 100},
         {12000, 6750, 12000, 6750}},
        {"a work area larger than the screen counts as none", 0, {-300, -300, 30000, 20000}, {0, 0, 24000, 13500}},
    };
    for (const auto& c : cases)
        ExpectRect(MaxWindowRect(24000, 13500, c.taskbar, 1.0f, c.workArea), c.expected, c.what);
}

// The screen is 120000 twips high, so the 45000 expected is below half of it and the half-screen
// rule does not cut it.
TEST(WindowRect, TaskbarTwipsDoNotWrapAtSixteenBits) {
    // 3000 pixels x 15 would pass 32767; on a screen tall enough it is kept whole.
    EXPECT_EQ(TaskbarTwips(3000, 8000.0 * 15, 1.0f), 45000);
    EXPECT_EQ(TaskbarTwips(30, 13500, 0.0f), 0) << "no DPI ratio: no screen to measure";
}

// The corner is the screen's centre less 6000 and 4275, both scaled by the ratio: 12000 - 6000 =
// 6000 and 6750 - 4275 = 2475. True centring would subtract half the size, 6127.5 and 4557.5. On a
// small screen the corner goes negative, as 4800 - 6000 = -1200 shows; this function does not
// clamp it.
TEST(WindowRect, NormalSitsALittleBelowAndRightOfTheCentre) {
    const struct {
        const char* what;
        double screenWidth, screenHeight;
        float dpi;
        WindowRect expected;
    } cases[] = {
        {"1600 x 900 at 96 dpi", 24000, 13500, 1.0f, {6000, 2475, 12255, 9115}},
        {"120 dpi", 19200, 10800, 0.8f, {9600 - 4800, 5400 - 3420, 9804, 7292}},
        {"a screen smaller than the window", 9600, 7200, 1.0f, {-1200, -675, 12255, 9115}},
    };
    for (const auto& c : cases) ExpectRect(NormalWindowRect(c.screenWidth, c.screenHeight, c.dpi), c.expected, c.what);
}

}  // namespace window_rect_test
}  // namespace layout
