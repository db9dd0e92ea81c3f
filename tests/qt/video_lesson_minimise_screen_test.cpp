// A video lesson in the real window under each window manager a learner runs that minimises on
// request: the window's own "—", clicked through the X server while the player and its subtitles
// stand over the window, minimises the window with them, and the window stays minimised once the
// window manager has answered; brought back as a task bar brings it, the player and the
// subtitles come back with it.
#include <gtest/gtest.h>

#include <string>

#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "demo_window.h"
#include "modes/mode_index.h"
#include "program_process.h"
#include "screen_actor.h"
#include "server_clicks.h"
#include "video/subtitle_window.h"
#include "video/video_form.h"
#include "x_tools.h"

namespace qt_test {
namespace video_lesson_minimise_screen_test {

// Long enough for a window manager on a loaded machine to answer what the program asked of it.
constexpr int kWindowManagerAnswerMs = 1500;

class VideoLessonMinimised : public DemoWindowUnder {
protected:
    VideoLessonMinimised() {
        withVideo = true;
        onCopy = true;
    }
};

TEST_P(VideoLessonMinimised, TheWindowsDashTakesThePlayerDownWithTheWindowAndBackWithIt) {
    ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    if (GetParam() == support::WindowManagerKind::kI3)
        GTEST_SKIP() << "i3 leaves a window it is asked to minimise on the screen";
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    ASSERT_TRUE(OpenLessonTitled("在机场")) << "no video lesson in the demo's course tree";
    actor.Click(m.tabs.TabImage[modes::ModeVideo], ui::button::Left);
    ASSERT_EQ(m.ModeIndex, modes::ModeVideo);
    ASSERT_FALSE(m.audio.BackupEngine());
    const qt::FormWindow* player = env->Front().WindowOf(m.audio.videoForm);
    const qt::FormWindow* subtitles = env->Front().WindowOf(m.Form15);
    // Shown, by the program and by Qt (which of the two a window manager stacks over the other
    // is not this test's question).
    const auto up = [](const ui::Form& form, const qt::FormWindow* window) {
        return form.Visible() && window && window->isVisible();
    };
    const auto bothUp = [&] { return up(m.audio.videoForm, player) && up(m.Form15, subtitles); };
    ASSERT_TRUE(SettleUntil(bothUp)) << "the player never stood over the window";

    XClient x;
    ASSERT_TRUE(x.Ok());
    const auto id = static_cast<xcb_window_t>(w->winId());
    const auto minimised = [&] {
        return m.WindowState() == ui::WindowState::Minimized && w->isMinimized() && x.Iconic(id);
    };
    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*w, m.windowFrame.MiniCommand)));
    const bool done = SettleUntil(minimised);
    EXPECT_TRUE(done) << "the window is not minimised: by the program " << int(m.WindowState()) << ", by Qt "
                      << w->isMinimized() << ", by the X server " << x.Iconic(id);
    if (done)
        EXPECT_FALSE(SettleUntil([&] { return !minimised(); }, kWindowManagerAnswerMs))
            << "the window was shown again: by the program " << int(m.WindowState()) << ", by the X server "
            << x.Iconic(id) << "; the player " << m.audio.videoForm.Visible() << ", the subtitles "
            << m.Form15.Visible();
    EXPECT_FALSE(m.audio.videoForm.Visible()) << "the player stands over the minimised window";
    EXPECT_FALSE(m.Form15.Visible()) << "the subtitles stand over the minimised window";

    ASSERT_TRUE(Tool({"xdotool", "windowactivate", std::to_string(id)}));
    EXPECT_TRUE(SettleUntil([&] { return m.WindowState() != ui::WindowState::Minimized && !x.Iconic(id) && bothUp(); }))
        << "back, the window has not its player and subtitles over it: the player " << m.audio.videoForm.Visible()
        << ", the subtitles " << m.Form15.Visible();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, VideoLessonMinimised, ::testing::ValuesIn(kLearnersWindowManagers),
                         VideoLessonMinimised::CaseName);

}  // namespace video_lesson_minimise_screen_test
}  // namespace qt_test
