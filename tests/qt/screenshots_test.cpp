// Screenshots of the real window in every study mode and both window states, under openbox,
// on three screens: 1280 x 1024 at 96 and at 120 dpi, and 800 x 600. Each screen is a
// private Xvfb server that a fresh process of this test binary draws on; the shots go to
// test-artifacts/screens/<screen>/. On every screen the window and its caption buttons lie
// on the work area.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "dictation/face.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "own_screen.h"
#include "qt/qt_environment.h"
#include "reading/mini_player_menu.h"
#include "server_clicks.h"
#include "video/video_bar_controls.h"

namespace qt_test {
namespace screenshots_test {

// Set in the process that draws on one screen: the screen's name, which names its folder.
constexpr const char* kScreenName = "TAVRILO_SCREENSHOT_SCREEN";
constexpr const char* kScreenDpi = "TAVRILO_SCREENSHOT_DPI";

class ScreenshotsOnThisScreen : public DemoWindow {
protected:
    void SetUp() override {
        if (!std::getenv(kScreenName))
            GTEST_SKIP() << "drawn by Screenshots.EveryModeOnEachScreen on screens of its own";
        DemoWindow::SetUp();
    }

    void Shot(const std::string& name) {
        Settle(150);
        const std::filesystem::path folder = ArtifactFolder() / "screens" / std::getenv(kScreenName);
        std::filesystem::create_directories(folder);
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
            QString::fromStdString((folder / (name + ".png")).string()));
    }

    // The window and its caption buttons on the work area.
    void ExpectOnWorkArea() {
        app::MainForm& m = session->Form();
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_TRUE(SettleUntil([&] {
            const qt::TwipScale& s = env->scale;
            return w->isVisible() &&
                   w->windowHandle()->geometry() == QRect(s.ToPixels(m.Left()), s.ToPixels(m.Top()),
                                                          s.ToPixels(m.ScaleWidth()), s.ToPixels(m.ScaleHeight()));
        })) << "the window never took its place";
        EXPECT_TRUE(work.contains(w->windowHandle()->geometry()));
        const ui::Control& restore = m.windowFrame.MaxCommand.Visible()
                                         ? static_cast<const ui::Control&>(m.windowFrame.MaxCommand)
                                         : m.windowFrame.NormalCommand;
        const std::vector<const ui::Control*> buttons = {&m.windowFrame.ExitCommand, &restore,
                                                         &m.windowFrame.MiniCommand};
        for (const ui::Control* b : buttons) {
            const QRect r = RectOnScreen(*w, *b);
            EXPECT_TRUE(work.contains(r)) << b->Path() << " at " << r.x() << "," << r.y();
        }
    }
};

TEST_F(ScreenshotsOnThisScreen, EveryModeInBothStates) {
    app::MainForm& m = session->Form();
    // Qt draws a desktop's resolution above 96 dpi in device pixels of its own.
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_NEAR(screen->logicalDotsPerInch() * screen->devicePixelRatio(), std::atof(std::getenv(kScreenDpi)), 0.5);
    for (const bool maximised : {false, true}) {
        const std::string state = maximised ? "maximised" : "normal";
        if (maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        ASSERT_NO_FATAL_FAILURE(ExpectOnWorkArea()) << state;
        for (int mode = modes::ModeAll; mode <= modes::ModeBack; ++mode) {
            if (mode == modes::ModeVideo) {
                // The demo's courses have no video: the panel is shown as a video lesson shows it.
                m.ModeIndex = mode;
                m.videoBar.VideoModePicture.SetVisible(true);
                m.videoBar.VideoModePicture.ZOrder(0);
                Shot(state + "-mode-" + std::to_string(mode));
                m.videoBar.VideoModePicture.SetVisible(false);
                continue;
            }
            // The dictation modes share a panel switch: the dictation mode in force picks one.
            if (mode == modes::ModeWriteWord) m.dictation.WriteMode = 2;
            if (mode == modes::ModeWrite) m.dictation.WriteMode = 1;
            if (mode == modes::ModeBack) m.dictation.WriteMode = 5;
            ASSERT_NO_FATAL_FAILURE(Enter(mode));
            Shot(state + "-mode-" + std::to_string(mode));
        }
        m.windowLayout.MiniLabel.MouseDown(1, 0, 0, 0);
        m.windowLayout.MiniLabel.MouseUp(1, 0, 0, 0);
        if (m.ModeIndex == modes::ModeMini) {
            Shot(state + "-mini");
            m.form2.miniPlayer.MiniExit[1].Click();
        }
    }
}

TEST(Screenshots, EveryModeOnEachScreen) {
    App();
    const struct {
        const char* name;
        const char* screen;
        int dpi;
    } screens[] = {
        {"1280x1024-96dpi", "1280x1024x24", 96},
        {"1280x1024-120dpi", "1280x1024x24", 120},
        {"800x600-96dpi", "800x600x24", 96},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(kScreenName), QString::fromLatin1(s.name));
        env.insert(QString::fromLatin1(kScreenDpi), QString::number(s.dpi));
        const std::string failed =
            RunOnOwnScreen({s.screen, s.dpi}, "ScreenshotsOnThisScreen.EveryModeInBothStates", env);
        EXPECT_TRUE(failed.empty()) << failed;
    }
}

}  // namespace screenshots_test
}  // namespace qt_test
