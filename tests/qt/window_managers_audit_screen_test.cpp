// The real window under a tiling window manager (i3) and under xfwm4: it stands at its own
// size and place, not in a tile, at start-up, maximised by "□" and restored by its button,
// clicked through the X server; at each stop the screen audit finds every text whole and
// apart, and the statistics page, open across the changes, in the middle of the window. (The
// menu walk opens every dialog under both: menu_walk_screen_test.cpp.) Screenshots of the
// whole screen are kept as window-managers-<name>-<stop>.png.
#include <gtest/gtest.h>

#include <QRect>
#include <string>
#include <vector>

#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "base/number.h"
#include "demo_window.h"
#include "layout/face.h"
#include "layout/window_rect.h"
#include "menus/form2.h"
#include "scores/menu_entries.h"
#include "scores/scores_elements.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "support/screen_audit.h"
#include "x11_geometry_probe.h"

namespace qt_test {
namespace window_managers_audit_screen_test {

constexpr int kStatisticsItem = 4;  // of the tools menu

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class UnderAnotherWindowManager : public DemoWindowUnder {
protected:
    // The rectangle of the window state the program is in, in pixels of the screen.
    QRect StateRect() {
        app::MainForm& m = session->Form();
        const ui::Services& desktop = m.Env().Desktop();
        const layout::WindowRect r =
            m.WindowsMode == "1" ? layout::MaxWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(),
                                                         m.GetTaskbarHeight(), m.DpiRatio, m.layout.WorkArea())
                                 : layout::NormalWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(), m.DpiRatio);
        const qt::TwipScale& s = env->scale;
        return {s.ToPixels(r.left), s.ToPixels(r.top), s.ToPixels(r.width), s.ToPixels(r.height)};
    }

    // Once the X server has the window at the state's own place and size: the audit, the
    // statistics page's place, a screenshot.
    void Stop(const std::string& where) {
        SCOPED_TRACE(where);
        app::MainForm& m = session->Form();
        EXPECT_TRUE(SettleUntil([&] { return ServerGeometryOf(*w) == StateRect(); }))
            << "the window stands at " << Text(ServerGeometryOf(*w)) << ", its own place and size is "
            << Text(StateRect());
        Settle(200);
        for (const std::string& f : testing_support::AuditScreen(m)) findings.push_back(where + ": " + f);
        const ui::PictureBox& page = m.scoresElements.StatPicture();
        for (const std::string& f : testing_support::AuditPanel(m, page)) findings.push_back(where + ": " + f);
        const long long middle = base::RoundHalfEven(m.Width()) / 2 - base::RoundHalfEven(page.Width()) / 2;
        EXPECT_EQ(page.Left(), double(middle) + 760 * m.DpiRatio) << "the statistics page is off the window's middle";
        ScreenPicture().save(QString::fromStdString(
            (ArtifactFolder() / ("window-managers-" + std::string(windowManager.Name()) + "-" + where + ".png"))
                .string()));
    }

    std::vector<std::string> findings;
};

TEST_P(UnderAnotherWindowManager, TheWindowStandsAtItsOwnSizeAndShowsWholeInEachState) {
    ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    app::MainForm& m = session->Form();
    m.form2.scores.HelpTool.Click(kStatisticsItem);
    ASSERT_TRUE(m.scoresElements.StatPicture().Visible());
    Stop("start-up");
    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*w, m.windowFrame.MaxCommand)));
    ASSERT_TRUE(SettleUntil([&] { return m.WindowsMode == "1"; })) << "the click did not maximise";
    Stop("maximised");
    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*w, m.windowFrame.NormalCommand)));
    ASSERT_TRUE(SettleUntil([&] { return m.WindowsMode == "0"; })) << "the click did not restore";
    Stop("restored");
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << testing_support::AuditReport(findings);
}

// The learner can tile the window all the same (i3's floating toggle): the tile, the whole
// screen here, is laid out as the maximised window; floating again, the window is restored as
// ever.
using UnderATilingWindowManager = UnderAnotherWindowManager;

TEST_P(UnderATilingWindowManager, ATileOfTheWholeScreenIsLaidOutAsTheMaximisedWindow) {
    ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    app::MainForm& m = session->Form();
    m.form2.scores.HelpTool.Click(kStatisticsItem);
    auto tell = [&](const std::string& command) {
        return Tool({"i3-msg", "-q", "[id=" + std::to_string(w->winId()) + "] " + command});
    };
    ASSERT_TRUE(SettleUntil([&] { return ServerGeometryOf(*w) == StateRect(); }));
    ASSERT_TRUE(tell("floating disable")) << "i3-msg could not reach i3";
    EXPECT_TRUE(SettleUntil([&] { return m.WindowsMode == "1"; }))
        << "the tile was not laid out as the maximised window";
    Stop("tiled");
    // Floating again it keeps the size it has, where i3 puts it (centred, its buttons off the
    // screen); restored, it has its own normal place and size.
    ASSERT_TRUE(tell("floating enable"));
    ASSERT_TRUE(SettleUntil([&] { return ServerGeometryOf(*w).size() == StateRect().size(); }))
        << "floating again, the window stands at " << Text(ServerGeometryOf(*w));
    m.layout.NormalCommand_Click();
    Stop("floating-and-restored");
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << testing_support::AuditReport(findings);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, UnderAnotherWindowManager,
                         ::testing::Values(support::WindowManagerKind::kI3, support::WindowManagerKind::kXfwm4),
                         [](const auto& info) { return std::string(support::NameOf(info.param)); });
INSTANTIATE_TEST_SUITE_P(WindowManagers, UnderATilingWindowManager, ::testing::Values(support::WindowManagerKind::kI3),
                         [](const auto& info) { return std::string(support::NameOf(info.param)); });

}  // namespace window_managers_audit_screen_test
}  // namespace qt_test
