// The mini player's strip in the real window under each window manager a learner runs: each of
// its buttons, reached by the pointer from elsewhere on the screen and clicked in the same move
// (xdotool's mousemove and click in one command, as a quick learner's hand does it), does its
// work at the first click, and the work holds once the window manager has answered; "—" so
// too while the tip of a word the learner right-clicked stands over the strip.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "app/controls/popup_buttons.h"
#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "demo_window.h"
#include "dictionary/face.h"
#include "dictionary/word_tip_form.h"
#include "modes/mode_index.h"
#include "program_process.h"
#include "reading/mini_strip_controls.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "support/window_manager.h"
#include "x_tools.h"

namespace qt_test {
namespace mini_player_buttons_screen_test {

struct StripButton {
    const char* name;
    int element;  // of Command12
    // Whether the button's work is done, by the program's word and the window system's.
    std::function<bool(app::MainForm&, const qt::FormWindow&, XClient&)> done;
    // The tip of the strip's first word is opened first, by a right click on the word.
    bool overTheWordTip = false;
};

// The window manager has it minimised (a compositing one keeps it mapped meanwhile).
bool Minimised(app::MainForm& m, const qt::FormWindow& w, XClient& x) {
    return m.WindowState() == ui::WindowState::Minimized && w.isMinimized() &&
           x.Iconic(static_cast<xcb_window_t>(w.winId()));
}

const StripButton kStripButtons[] = {
    {"close", audio::AudioElements::kMiniCloseCommand,
     [](app::MainForm& m, const qt::FormWindow& w, XClient&) {
         const QWidget* strip = w.WidgetOf(m.tabs.MiniModePicture);
         return m.ModeIndex == modes::ModeSen && !m.tabs.MiniModePicture.Visible() && strip && !strip->isVisible();
     }},
    {"minimise", audio::AudioElements::kMiniMinCommand, Minimised},
    // The tip went down with the strip.
    {"minimise_under_the_word_tip", audio::AudioElements::kMiniMinCommand,
     [](app::MainForm& m, const qt::FormWindow& w, XClient& x) {
         return Minimised(m, w, x) && !m.dictionary.Form3.Visible();
     },
     true},
};

void PrintTo(const StripButton& b, std::ostream* os) { *os << b.name; }

// Long enough for a window manager on a loaded machine to answer what the program asked of it.
constexpr int kWindowManagerAnswerMs = 1500;

using Case = std::tuple<StripButton, support::WindowManagerKind>;

class MiniPlayerButtons : public DemoWindow, public ::testing::WithParamInterface<Case> {
public:
    static std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + support::NameOf(std::get<1>(info.param));
    }

protected:
    MiniPlayerButtons() {
        withWindowManager = true;
        windowManagerKind = std::get<1>(GetParam());
    }
    void SetUp() override {
        const std::string name = support::NameOf(windowManagerKind);
        if (!Installed(name)) GTEST_SKIP() << name << " is not installed";
        if (!HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
        DemoWindow::SetUp();
    }
};

TEST_P(MiniPlayerButtons, AClickThatComesWithThePointerDoesTheButtonsWorkAtOnce) {
    ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    const StripButton& button = std::get<0>(GetParam());
    if (button.element == audio::AudioElements::kMiniMinCommand && windowManagerKind == support::WindowManagerKind::kI3)
        GTEST_SKIP() << "i3 leaves a window it is asked to minimise on the screen";
    app::MainForm& m = session->Form();
    XClient x;
    ASSERT_TRUE(x.Ok());
    Enter(modes::ModeSen);
    // Into the mini player as its label takes the learner there.
    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*w, m.windowLayout.MiniLabel)));
    const ui::Button& target = m.popupButtons.Command12[button.element];
    const QWidget* face = nullptr;
    ASSERT_TRUE(SettleUntil([&] {
        face = w->WidgetOf(target);
        const QWindow* handle = w->windowHandle();
        const double pixel = m.Env().Desktop().TwipsPerPixel();
        return m.ModeIndex == modes::ModeMini && handle && handle->isExposed() && face && face->isVisible() &&
               std::abs(handle->width() - m.Width() / pixel) <= 1 &&
               std::abs(handle->height() - m.Height() / pixel) <= 1;
    })) << "the mini player never showed";

    // The pointer rests far from the strip, then comes onto the button with the click.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(
        Tool({"xdotool", "mousemove", std::to_string(screen.right() - 20), std::to_string(screen.bottom() - 20)}));
    ASSERT_TRUE(SettleUntil([&] { return !w->underMouse(); })) << "the pointer never left the strip";
    // The point is taken from where the X server shows the strip: a window manager can still
    // be moving it after the program's resize, and Qt learns of the move only later.
    const auto serverPlace = [&] { return x.PlaceOf(static_cast<xcb_window_t>(w->winId())); };
    const auto placesAgree = [&] {
        const XClient::Place p = serverPlace();
        return QPoint(p.x, p.y) == w->mapToGlobal(QPoint(0, 0));
    };
    ASSERT_TRUE(SettleUntil(placesAgree)) << "where Qt has the strip is not where the X server shows it";
    if (button.overTheWordTip) {
        ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*w, m.miniStrip.MiniEnglishTextLabel[1]), 1, 80, 3));
        ASSERT_TRUE(SettleUntil([&] {
            const QWidget* tip = env->Front().WindowOf(m.dictionary.Form3);
            return m.dictionary.Form3.Visible() && tip && tip->windowHandle() && tip->windowHandle()->isExposed();
        })) << "the word's tip never showed";
        ASSERT_TRUE(
            Tool({"xdotool", "mousemove", std::to_string(screen.right() - 20), std::to_string(screen.bottom() - 20)}));
        ASSERT_TRUE(SettleUntil([&] { return !w->underMouse(); })) << "the pointer never left the strip";
    }
    const QPoint at = MiddleOnScreen(*w, target);
    ASSERT_TRUE(face->rect().contains(face->mapFromGlobal(at)));
    const std::string shots = "mini-player-" + CaseName({GetParam(), 0});
    ScreenPicture().save(QString::fromStdString((ArtifactFolder() / (shots + "-strip.png")).string()));
    ASSERT_TRUE(Tool({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"}));
    const bool done = SettleUntil([&] { return button.done(m, *w, x); });
    const XClient::Place after = serverPlace();
    EXPECT_TRUE(done) << "the first click on the mini player's " << button.name << " button did nothing: clicked at "
                      << at.x() << "," << at.y() << "; the strip now stands at " << after.x << "," << after.y << ", "
                      << after.width << "x" << after.height << " by the X server, at "
                      << w->mapToGlobal(QPoint(0, 0)).x() << "," << w->mapToGlobal(QPoint(0, 0)).y() << " by Qt";
    // Done, it stays done: no request of the program's has the window manager undo it.
    if (done)
        EXPECT_FALSE(SettleUntil([&] { return !button.done(m, *w, x); }, kWindowManagerAnswerMs))
            << "the " << button.name << " button's work was undone: mode " << m.ModeIndex << ", window state "
            << int(m.WindowState()) << ", minimised on the screen " << w->isMinimized();
    if (done && button.element == audio::AudioElements::kMiniCloseCommand) {
        // Back in the window, its caption buttons stand at its right edge where the X server
        // shows that edge, and stay there once the window manager has answered every request.
        const QWidget* exit = w->WidgetOf(m.windowFrame.ExitCommand);
        ASSERT_NE(exit, nullptr);
        const auto atTheEdge = [&] {
            const XClient::Place p = serverPlace();
            return exit->isVisible() && exit->mapToGlobal(QPoint(exit->width(), 0)).x() == p.x + p.width;
        };
        const bool there = SettleUntil(atTheEdge);
        const XClient::Place p = serverPlace();
        EXPECT_TRUE(there) << "\"退出\" ends at " << exit->mapToGlobal(QPoint(exit->width(), 0)).x()
                           << ", the window on the X server at " << p.x + p.width << " (" << p.width << " wide; "
                           << m.Width() / m.Env().Desktop().TwipsPerPixel() << " by the program)";
        if (there)
            EXPECT_FALSE(SettleUntil([&] { return !atTheEdge(); }, kWindowManagerAnswerMs))
                << "the caption buttons left the window's edge";
    }
    ScreenPicture().save(QString::fromStdString((ArtifactFolder() / (shots + "-clicked.png")).string()));
}

INSTANTIATE_TEST_SUITE_P(StripButtons, MiniPlayerButtons,
                         ::testing::Combine(::testing::ValuesIn(kStripButtons),
                                            ::testing::ValuesIn(kLearnersWindowManagers)),
                         MiniPlayerButtons::CaseName);

}  // namespace mini_player_buttons_screen_test
}  // namespace qt_test
