// The program started again and again in one process, as a test program runs its tests one
// after another: each session's window is drawn on the X server (the server's own picture of
// it, not a grab of the widgets), with and without a window manager, and also when the window
// manager is still starting as the window is shown (a desktop session's start).
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "qt_test_app.h"
#include "restart_runs.h"
#include "screen_picture.h"
#include "support/window_manager.h"

namespace qt_test {
namespace sessions_in_one_process_screen_test {

constexpr int kSessions = 4;

// The share of the window's pixels on the screen that are not black: the skin, the tree and
// the page are light, and a window never drawn leaves the server's black root there.
double DrawnShare(const QWindow& window) {
    const QImage shot = ScreenPicture();
    const QRect r = window.geometry().intersected(shot.rect());
    if (r.isEmpty()) return 0;
    long drawn = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(shot.pixel(x, y)) > 16) ++drawn;
    return double(drawn) / double(r.width() * r.height());
}

// Starts the program on the demo folder, expects its window drawn, and ends it.
void ExpectASessionDrawn(const std::string& name) {
    RunningProgram r = StartProgram(DemoFolder());
    ASSERT_NE(r.session, nullptr);
    ASSERT_TRUE(r.window && r.window->windowHandle());
    double share = 0;
    const bool drawn = SettleUntil([&] { return (share = DrawnShare(*r.window->windowHandle())) > 0.5; });
    EXPECT_TRUE(drawn) << "the window was never drawn: " << int(share * 100) << "% of it is not black";
    if (!drawn)
        ScreenPicture().save(QString::fromStdString((ArtifactFolder() / ("qt-" + name + "-not-drawn.png")).string()));
}

class SessionsInOneProcess : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(DemoFolder() / "Book")) GTEST_SKIP() << "no demo folder in this build";
        nullMedia.emplace("TAVRILO_NULL_MEDIA", "1");
        App();
    }
    std::optional<ScopedVariable> nullMedia;
    support::WindowManager wm;
};

class OnEachDesktop : public SessionsInOneProcess, public ::testing::WithParamInterface<bool> {};

TEST_P(OnEachDesktop, EverySessionsWindowIsDrawn) {
    if (GetParam()) ASSERT_TRUE(wm.Start(std::getenv("DISPLAY"))) << "openbox did not take the display: " << wm.Why();
    for (int session = 1; session <= kSessions; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        ExpectASessionDrawn("session-" + std::to_string(session));
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, OnEachDesktop, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "UnderOpenbox" : "WithoutWindowManager";
});

// openbox drops a map request that comes while it starts; the window is drawn all the same.
// The window comes at a different moment of openbox's start each time.
TEST_F(SessionsInOneProcess, AWindowShownAsTheWindowManagerStartsIsDrawn) {
    for (int session = 1; session <= 6; ++session) {
        SCOPED_TRACE("session " + std::to_string(session) + " shown " + std::to_string(40 * session) +
                     " ms after openbox started");
        ASSERT_TRUE(wm.StartWithoutWaiting(std::getenv("DISPLAY")));
        Settle(40 * session);
        ExpectASessionDrawn("session-as-openbox-starts-" + std::to_string(session));
        wm.Stop();
    }
}

}  // namespace sessions_in_one_process_screen_test
}  // namespace qt_test
