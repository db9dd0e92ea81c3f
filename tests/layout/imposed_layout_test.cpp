// A size the window system imposes (a tiling window manager's tile) is laid out as the
// maximised window is on a screen of that size, down to the least laid-out size, which the
// window keeps below it; the normal window's own size keeps the normal layout. The imposed size
// holds for every later layout until the learner restores the window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "layout/face.h"
#include "layout/layout_window.h"
#include "layout/window_rect.h"
#include "support/study_window.h"

namespace layout_test {
namespace imposed_layout_test {

using testing_support::StudyWindow;

struct Pixels {
    int width, height;
};

// The window's size in pixels.
Pixels SizeOf(const app::MainForm& m) {
    const double t = m.Env().Desktop().TwipsPerPixel();
    return {int(std::lround(m.Width() / t)), int(std::lround(m.Height() / t))};
}

// Every control of `m` whose place, size or showing differs from the same control of `like`.
std::vector<std::string> LaidOutOtherwise(const app::MainForm& m, const app::MainForm& like) {
    std::vector<std::string> differ;
    const auto& mine = m.Controls();
    const auto& theirs = like.Controls();
    if (mine.size() != theirs.size()) return {"the windows hold different controls"};
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const ui::Control& a = *mine[i];
        const ui::Control& b = *theirs[i];
        if (a.Path() != b.Path()) return {"the windows hold different controls from " + a.Path()};
        if (std::abs(a.Left() - b.Left()) > 0.01 || std::abs(a.Top() - b.Top()) > 0.01 ||
            std::abs(a.Width() - b.Width()) > 0.01 || std::abs(a.Height() - b.Height()) > 0.01 ||
            a.Visible() != b.Visible())
            differ.push_back(a.Path());
    }
    return differ;
}

struct ImposedCase {
    const char* what;
    Pixels screen;
    int dpi;
    Pixels imposed;
    Pixels laidOut;  // the window's size, as the maximised window on a screen of this size
};

const ImposedCase kCases[] = {
    {"a tile of the whole width under a bar", {1920, 1080}, 96, {1280, 748}, {1280, 748}},
    {"half the screen", {1280, 800}, 96, {640, 780}, {840, 780}},
    {"a tile lower than the least height", {1920, 1080}, 96, {1000, 300}, {1000, 460}},
    {"a tile smaller both ways", {1920, 1080}, 96, {400, 200}, {840, 460}},
    {"the least size itself", {1920, 1080}, 96, {840, 460}, {840, 460}},
    {"a tile under a bar at 120 dpi", {1920, 1080}, 120, {1280, 748}, {1280, 748}},
    {"half the screen at 120 dpi", {1280, 800}, 120, {640, 780}, {840, 780}},
};

TEST(ImposedLayout, IsTheMaximisedLayoutOfAScreenOfThatSizeDownToTheLeastSize) {
    for (const ImposedCase& c : kCases) {
        SCOPED_TRACE(c.what);
        StudyWindow w(3, Screen(c.screen.width, c.screen.height, 40, c.dpi));
        const double t = w.m.Env().Desktop().TwipsPerPixel();
        w.m.Move(300 * t, 20 * t, c.imposed.width * t, c.imposed.height * t);
        w.m.OnSizedByWindowSystem();
        EXPECT_EQ(w.m.WindowsMode, "1");
        const Pixels size = SizeOf(w.m);
        EXPECT_EQ(size.width, c.laidOut.width);
        EXPECT_EQ(size.height, c.laidOut.height);
        EXPECT_DOUBLE_EQ(w.m.Left(), 300 * t) << "the window manager's place is kept";
        EXPECT_DOUBLE_EQ(w.m.Top(), 20 * t);

        StudyWindow maximised(3, Screen(c.laidOut.width, c.laidOut.height, 0, c.dpi));
        maximised.m.layout.MaxCommand_Click();
        EXPECT_EQ(LaidOutOtherwise(w.m, maximised.m), std::vector<std::string>());
    }
}

TEST(ImposedLayout, TheNormalWindowsOwnSizeKeepsTheNormalLayout) {
    StudyWindow w(3);
    w.m.layout.MaxCommand_Click();
    const ui::Services& desktop = w.m.Env().Desktop();
    const layout::WindowRect normal =
        layout::NormalWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(), w.m.DpiRatio);
    w.m.Move(0, 0, normal.width, normal.height);
    w.m.OnSizedByWindowSystem();
    EXPECT_EQ(w.m.WindowsMode, "0");
    StudyWindow restored(3);
    restored.m.layout.MaxCommand_Click();
    restored.m.layout.NormalCommand_Click();
    EXPECT_EQ(LaidOutOtherwise(w.m, restored.m), std::vector<std::string>());
}

// A lesson load, the video's size and the notebook lay the maximised window out again: at the
// imposed size, not at the screen's, which the tile would refuse.
TEST(ImposedLayout, HoldsForEveryLaterLayoutUntilTheLearnerRestoresTheWindow) {
    StudyWindow w(3, Screen(1920, 1080, 40, 96));
    w.m.Move(0, 0, 1280 * 15, 748 * 15);
    w.m.OnSizedByWindowSystem();
    w.m.layout.MaxCommand_Click();
    EXPECT_EQ(SizeOf(w.m).width, 1280);
    EXPECT_EQ(SizeOf(w.m).height, 748);
    w.m.layout.NormalCommand_Click();
    EXPECT_EQ(w.m.WindowsMode, "0");
    EXPECT_EQ(SizeOf(w.m).width, 817);
    EXPECT_EQ(SizeOf(w.m).height, 608);
    w.m.layout.MaxCommand_Click();
    EXPECT_EQ(SizeOf(w.m).width, 1920) << "restored, the window maximises to the screen again";
    EXPECT_EQ(SizeOf(w.m).height, 1040);
}

}  // namespace imposed_layout_test
}  // namespace layout_test
