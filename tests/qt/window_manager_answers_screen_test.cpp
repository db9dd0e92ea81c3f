// What the front end reads of the window manager on the X server, under each desktop's window
// manager and under none: whether one runs, the name it gives itself, and whether it holds a
// window the program shows and has let go of one the program hid. The waits for the window
// manager (a window shown again before it let go is lost) rest on these. fluxbox takes no
// manager selection, and leaves a window it let go in the normal state, back on the root.

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <optional>
#include <ostream>
#include <string>

#include "qt/x11_window_manager.h"
#include "qt_test_app.h"
#include "support/window_manager.h"
#include "x_tools.h"

namespace qt_test {
namespace window_manager_answers_screen_test {

struct Desk {
    const char* name;
    std::optional<support::WindowManagerKind> manager;
    const char* callsItself;  // _NET_WM_NAME of its supporting window
};

void PrintTo(const Desk& d, std::ostream* os) { *os << d.name; }

// Without a window manager first: a run of them all in one process ends each manager as its
// test ends, and kwin_x11 takes a while to.
const Desk kDesks[] = {
    {"no_window_manager", std::nullopt, ""},
    {"openbox", support::WindowManagerKind::kOpenbox, "Openbox"},
    {"xfwm4", support::WindowManagerKind::kXfwm4, "Xfwm4"},
    {"i3", support::WindowManagerKind::kI3, "i3"},
    {"fluxbox", support::WindowManagerKind::kFluxbox, "Fluxbox"},
    {"mutter", support::WindowManagerKind::kMutter, "Mutter"},
    {"kwin_x11", support::WindowManagerKind::kKwin, "KWin"},
};

class WindowManagerAnswers : public ::testing::TestWithParam<Desk> {
protected:
    void SetUp() override {
        App();
        const Desk& d = GetParam();
        if (!d.manager) return;
        if (!Installed(support::NameOf(*d.manager))) GTEST_SKIP() << support::NameOf(*d.manager) << " is not installed";
        manager.Use(*d.manager);
        ASSERT_TRUE(manager.Start(std::getenv("DISPLAY"))) << manager.Why();
    }

    support::WindowManager manager;
};

TEST_P(WindowManagerAnswers, SaysWhetherOneRunsItsNameAndWhetherItHoldsAWindowShownAndLetsGoOfOneHidden) {
    const Desk& d = GetParam();
    EXPECT_EQ(qt::WindowManagerRunning(), d.manager.has_value());
    EXPECT_EQ(qt::WindowManagerName(), d.callsItself);

    QWidget window;
    window.resize(240, 120);
    window.show();
    QWindow* handle = window.windowHandle();
    ASSERT_TRUE(handle);
    ASSERT_TRUE(SettleUntil([&] { return handle->isExposed(); })) << "the X server never showed the window";
    if (d.manager) EXPECT_TRUE(SettleUntil([&] { return qt::WindowManagerHolds(*handle); })) << "never held";
    for (int round = 0; round < 2; ++round) {
        window.hide();
        // Without a window manager nothing holds it at any moment.
        EXPECT_TRUE(SettleUntil([&] { return !qt::WindowManagerHolds(*handle); }))
            << "still held after it was hidden, round " << round;
        window.show();
        EXPECT_TRUE(SettleUntil([&] { return handle->isExposed() && (!d.manager || qt::WindowManagerHolds(*handle)); }))
            << "not shown and held again, round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Desks, WindowManagerAnswers, ::testing::ValuesIn(kDesks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace window_manager_answers_screen_test
}  // namespace qt_test
