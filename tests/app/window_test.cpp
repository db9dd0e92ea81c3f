// The deferred start-up step, the resize handler, the taskbar height and the mail link.
#include <gtest/gtest.h>

#include "app/controls/loader_timers.h"
#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "fillin/fill_in_elements.h"
#include "modes/mode_index.h"
#include "video/subtitle_window.h"
#include "video/video_form.h"

namespace app_test {
namespace window_test {

using testing_support::ProgramFixture;

// Drives a headless main window on a virtual clock and compares where it and its parts stand
// afterwards. The DeferredStep tests place the window, call Load and advance the clock to the
// tenth millisecond, where the start-up step runs, so what a test sets in between is what that
// step finds. The Resize tests do without Load: they write course, lesson, mode and engine
// straight into the window, then move it or change its state to run the handler. The last two
// tests go through the window to one platform service each.
TEST(DeferredStep, ASavedMaximisedStateMovesTheWindowToTheCorner) {
    for (const char* state : {"1", "0", ""}) {
        SCOPED_TRACE(state);
        ProgramFixture fx;
        // Field 5 of the settings line holds the saved state, and the line must be on disk before
        // Load reads it. Of the three values only 1 counts as maximised; 0 and an empty field both
        // leave the window at 1500, 900.
        fx.WriteDocument("\\SETTING\\SetFile.dat", SettingsLineWith({{5, state}}));
        app::MainForm& m = fx.Form();
        m.Move(1500, 900);
        m.Load();
        const bool maximised = std::string_view(state) == "1";
        fx.env.Advance(9);
        // A saved maximised state is put in force by the first lesson load already.
        EXPECT_DOUBLE_EQ(m.Left(), maximised ? 0 : 1500) << "before the tick";
        // This is the tenth millisecond: WinTimer has fired and is off again, so the step runs
        // once.
        fx.env.Advance(1);
        EXPECT_FALSE(m.windowFrame.WinTimer.Enabled());
        EXPECT_DOUBLE_EQ(m.Left(), maximised ? 0 : 1500);
        EXPECT_DOUBLE_EQ(m.Top(), maximised ? 0 : 900);
    }
}

TEST(DeferredStep, WithoutASettingsFileTheWindowStaysWhereItIs) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.Move(1500, 900);
    m.Load();
    fx.env.Advance(100);
    EXPECT_DOUBLE_EQ(m.Left(), 1500);
}

TEST(DeferredStep, WordInSentenceStudyCuesTheSentenceWithoutPlayingOn) {
    ProgramFixture fx;
    fx.WriteSettings({{2, std::to_string(modes::ModeVoice)}});
    app::MainForm& m = fx.Form();
    m.Load();
    // Typed after Load and before the tick, so the empty box below is the work of the deferred
    // step and not of the loading.
    m.fillInElements.RecordCopyText().SetText("typed before");
    fx.env.Advance(10);
    EXPECT_EQ(m.fillInElements.RecordCopyText().Text(), "");
    EXPECT_FALSE(m.NoteReadSen);
    EXPECT_TRUE(m.loaderTimers.Timer19.Enabled());
}

TEST(DeferredStep, CentresTheVoiceAdjustPopUp) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.Picture7.LoadIfMissing(audio::AudioElements::kVoiceAdjustPicture).Move(0, 0, 3001, 1501);
    m.Load();
    fx.env.Advance(10);
    // The expected values are integer divisions: 6127 - 1500 + 400 = 5027 across and 4557 - 750 =
    // 3807 down. The window and picture sizes are all odd, so the dropped halves cancel; with an
    // even picture size the sum in doubles would differ by a half.
    EXPECT_DOUBLE_EQ(m.audioElements.VoiceAdjustPicture().Left(), 12255 / 2 - 3001 / 2 + 400);
    EXPECT_DOUBLE_EQ(m.audioElements.VoiceAdjustPicture().Top(), 9115 / 2 - 1501 / 2);
}

class Resize : public ::testing::Test {
protected:
    // Only writes state, so a test has to follow it with a move or a state change. Both option
    // buttons are set because a test may call this again on the same window, and the pair must not
    // keep an earlier choice.
    app::MainForm& Window(std::string course, int lesson, int mode, bool backupEngine = false) {
        app::MainForm& m = fx.Form();
        m.CurrentBook = std::move(course);
        m.LessonIndex = lesson;
        m.ModeIndex = mode;
        m.engine.Option3.SetValue(backupEngine);
        m.engine.Option4.SetValue(!backupEngine);
        return m;
    }
    // Adds 15 to the width at each call, so a window that was already resized changes its size
    // again.
    void Resized(app::MainForm& m) { m.Move(0, 0, m.Width() + 15, m.Height()); }
    ProgramFixture fx;
};

TEST_F(Resize, ShowsThePlayerWindowOnlyInVideoModeForAVideoLesson) {
    const struct {
        const char* course;
        int lesson;
        int mode;
        bool shown;
    } cases[] = {
        {"365天口语大全", 296, modes::ModeVideo, true},
        {"365天口语大全", 297, modes::ModeVideo, false},
        {"365天口语大全", 298, modes::ModeVideo, false},
        {"365天口语大全", 295, modes::ModeVideo, false},
        {"[电影]冰河世纪1", 1, modes::ModeVideo, true},
        {"[电影]冰河世纪", 1, modes::ModeVideo, false},  // only a part of a film title
        {"老友记第一季", 1, modes::ModeVideo, true},
        {"老友记第一季", 1, modes::ModeAll, false},
        {"英语口语8000句", 1, modes::ModeVideo, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.course) + " " + std::to_string(c.lesson));
        app::MainForm& m = Window(c.course, c.lesson, c.mode);
        // All rows share one window, so the player window is hidden first; otherwise a row that
        // expects it shown could pass on what the row before left behind.
        m.audio.videoForm.Hide();
        Resized(m);
        EXPECT_EQ(m.audio.videoForm.Visible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(m.audio.videoForm.Owner(), &m) << "owned by the main window";
        }
    }
}

TEST_F(Resize, TheMiniPlayerHidesThePlayerWindowAndTheBackupEngineNeverTouchesIt) {
    app::MainForm& m = Window("老友记第一季", 1, modes::ModeMini);
    m.audio.videoForm.Show();
    Resized(m);
    EXPECT_FALSE(m.audio.videoForm.Visible());

    m.engine.Option3.SetValue(true);
    m.engine.Option4.SetValue(false);
    // Shown again because the first half of the test hid it. The mode is still the mini player, so
    // the engine alone makes the difference.
    m.audio.videoForm.Show();
    Resized(m);
    EXPECT_TRUE(m.audio.videoForm.Visible()) << "with the backup engine the mini player leaves it";
    m.ModeIndex = modes::ModeAll;
    Resized(m);
    EXPECT_TRUE(m.audio.videoForm.Visible());
}

TEST_F(Resize, MinimisingInVideoModeHidesTheSubtitlesAndRestoringBringsThemBack) {
    app::MainForm& m = Window("老友记第一季", 1, modes::ModeVideo);
    m.Form15.Show();
    // Switched off by hand, so that finding it on after the restore can only come from the
    // restore.
    m.windowFrame.Timer8.SetEnabled(false);
    m.SetWindowState(ui::WindowState::Minimized);
    EXPECT_FALSE(m.Form15.Visible());
    EXPECT_FALSE(m.windowFrame.Timer8.Enabled());
    m.SetWindowState(ui::WindowState::Normal);
    EXPECT_TRUE(m.Form15.Visible());
    EXPECT_TRUE(m.windowFrame.Timer8.Enabled());
    fx.env.Advance(100);
    EXPECT_FALSE(m.windowFrame.Timer8.Enabled()) << "one-shot";
    // The subtitles sit on the bottom of the player window.
    EXPECT_DOUBLE_EQ(m.Form15.Top() + m.Form15.Height(), m.audio.videoForm.Top() + m.audio.videoForm.Height());
}

// Maximised by the window manager's own command, the window shows the video with its
// subtitles as the normal window does, and keeps its caption buttons at its right edge.
TEST_F(Resize, MaximisedByTheWindowSystemKeepsTheSubtitlesAndTheCaptionButtons) {
    app::MainForm& m = Window("老友记第一季", 1, modes::ModeVideo);
    m.Form15.Show();
    m.windowFrame.Timer8.SetEnabled(false);
    // The button's left edge is the window's width less its own: 12000 - 300 = 11700.
    m.windowFrame.ExitCommand.SetWidth(300);
    m.SetWindowState(ui::WindowState::Maximized);
    m.Move(0, 0, 12000, 9000);
    EXPECT_TRUE(m.Form15.Visible());
    EXPECT_TRUE(m.audio.videoForm.Visible());
    EXPECT_TRUE(m.windowFrame.Timer8.Enabled());
    EXPECT_DOUBLE_EQ(m.windowFrame.ExitCommand.Left(), 11700);
    EXPECT_DOUBLE_EQ(m.Form15.Top() + m.Form15.Height(), m.audio.videoForm.Top() + m.audio.videoForm.Height());
}

TEST_F(Resize, CaptionButtonsFollowTheRightEdgeOfTheShownWindowOnly) {
    app::MainForm& m = Window("英语口语8000句", 1, modes::ModeAll);
    // With three widths of 300 the places in a window 9000 wide follow from the right edge: 8700,
    // 8400, 8100. NormalCommand gets no width here and yet is expected at 8400, because it shares
    // the place of MaxCommand.
    for (ui::Button* b : {&m.windowFrame.ExitCommand, &m.windowFrame.MaxCommand, &m.windowFrame.MiniCommand})
        b->SetWidth(300);
    m.Move(0, 0, 9000, 6000);
    EXPECT_DOUBLE_EQ(m.windowFrame.ExitCommand.Left(), 8700);
    EXPECT_DOUBLE_EQ(m.windowFrame.MaxCommand.Left(), 8400);
    EXPECT_DOUBLE_EQ(m.windowFrame.NormalCommand.Left(), 8400);
    EXPECT_DOUBLE_EQ(m.windowFrame.MiniCommand.Left(), 8100);
    EXPECT_DOUBLE_EQ(m.windowFrame.VersionLabel.Top(), 6000 - 275);
    m.SetWindowState(ui::WindowState::Minimized);
    // Following this width would put the exit button at 6700.
    m.Move(0, 0, 7000, 6000);
    EXPECT_DOUBLE_EQ(m.windowFrame.ExitCommand.Left(), 8700) << "a resize while minimised moves nothing";
}

TEST(TaskbarHeight, IsTheStripBelowTheWorkArea) {
    ProgramFixture fx;
    fx.env.services.taskbarHeightPx = 40;
    EXPECT_EQ(fx.Form().GetTaskbarHeight(), 40);
    // Changed after the window exists, so the height has to be asked for at each call and not kept
    // from the first.
    fx.env.services.taskbarHeightPx = 0;
    EXPECT_EQ(fx.Form().GetTaskbarHeight(), 0);
}

TEST(MailLink, OpensOneFixedMailAddress) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.windowFrame.mailLabel.Click();
    ASSERT_EQ(fx.platform.handles.shell->opened.size(), 1u);
    EXPECT_EQ(fx.platform.handles.shell->opened[0].rfind("mailto:", 0), 0u);
    fx.platform.handles.shell->succeed = false;  // no mail program: nothing said
    m.windowFrame.mailLabel.Click();
    EXPECT_TRUE(fx.env.services.boxes.empty());
}

}  // namespace window_test
}  // namespace app_test
