// The player window of the default engine: its design and load, the lesson player's own
// window and mouse, the pause rule, and full screen with its toolbar on the virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/window_frame.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "content/face.h"
#include "dictionary/face.h"
#include "dictionary/word_tip_form.h"
#include "layout/face.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/mode_index.h"
#include "platform/headless/headless_media_player.h"
#include "presenter/face.h"
#include "support/study_window.h"
#include "video/menu_entries.h"
#include "video/subtitle_window.h"
#include "video/video.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"
#include "video/video_timer_controls.h"

namespace video {
namespace player_window_test {

using testing_support::StudyWindow;

constexpr const char* kFull = "退出全屏";
constexpr const char* kNotFull = "全屏播放";

// Video mode on the default engine in the normal window, the player over the video area and
// sentence 1 ("Say word 1.": Say, space, word, space, 1, full stop) shown, paused.
class PlayerWindow : public testing::Test {
protected:
    PlayerWindow() {
        w.StopPlayback();
        m.Move(1500, 1200);
        m.ModeIndex = modes::ModeVideo;
        m.video.SetMovieSize();
        Show(1);
        m.videoBar.VideoReadCommand.SetVisible(true);
        m.videoBar.VideoPauseCommand.SetVisible(false);
    }
    void Show(int f) {
        m.CurrentSentence = f;
        m.presenter.ShowCurrentSen();
    }
    ui::HeadlessServices& desktop() { return w.fx.env.services; }
    // The pointer on a screen point given in twips (the screen is at 96 dpi).
    void PointAt(double x, double y) { desktop().cursor = {x / 15, y / 15}; }
    void PointAtWord(int i, double dx = 30, double dy = 30) {
        const ui::Label& l = m.Form15.Label1[i];
        PointAt(m.Form15.Left() + l.Left() + dx, m.Form15.Top() + l.Top() + dy);
    }
    // A point on the video well above the subtitles.
    void PointAtPicture(double dx = 300) { PointAt(player.Left() + dx, player.Top() + 300); }
    // Lesson n of a video course, loaded in video mode.
    void OpenVideoLesson(int n) {
        const std::string course = "实用英语情景会话", lesson = std::to_string(n);
        w.fx.WriteDocument("\\Book\\" + course + "\\" + lesson + ".dat", testing_support::LessonText(3));
        const std::string sound = "\\Sound\\" + course + "\\" + lesson + ".wmv";
        w.fx.WriteBytes(sound, "fake");
        w.fx.platform.handles.media->SetLength(w.fx.Path(sound).string(), 60);
        m.CurrentBook = course;
        m.LessonIndex = n;
        m.content.LoadData();
    }
    bool Paused() const { return m.videoBar.VideoReadCommand.Visible() && !m.videoBar.VideoPauseCommand.Visible(); }
    std::size_t Popups(const std::string& menu) {
        std::size_t n = 0;
        for (const auto& p : desktop().popups) n += p.menu == menu;
        return n;
    }

    StudyWindow w{3};
    app::MainForm& m = w.m;
    video::VideoForm& player = m.audio.videoForm;
    ui::PictureBox& video = player.WindowsMediaPlayer1;
};

TEST_F(PlayerWindow, IsABorderlessWindowOutOfTheTaskbarWithItsStateBoxes) {
    EXPECT_EQ(player.BorderStyle(), 0);
    EXPECT_FALSE(player.ShowInTaskbar());
    EXPECT_FALSE(player.ExitCommand.Visible());
    EXPECT_EQ(player.ExitCommand.Width(), 375);
    EXPECT_EQ(player.ExitCommand.Height(), 225);
    EXPECT_EQ(player.Text1.Text(), "Text1");
    EXPECT_EQ(player.Text2.Text(), "0");
    EXPECT_EQ(player.Text3.Text(), "Text3");
    for (const ui::TextBox* box : {&player.Text1, &player.Text2, &player.Text3}) EXPECT_FALSE(box->Visible());
    EXPECT_EQ(m.audio.WmpEnable, 1);
}

// The fault mended: the engine was handed a control's address as its window.
TEST_F(PlayerWindow, TheLessonPlayerDrawsIntoItsControlsNativeWindowNeverAnAddress) {
    auto* lesson = static_cast<platform::headless::HeadlessMediaPlayer*>(m.audio.LessonMediaPlayer());
    ASSERT_NE(lesson, nullptr);
    ASSERT_TRUE(desktop().nativeWindows.count(&video));
    EXPECT_EQ(lesson->VideoWindow(), desktop().nativeWindows.at(&video));
    EXPECT_NE(lesson->VideoWindow(), reinterpret_cast<std::intptr_t>(&video));
    // The word player shows nothing and has no window.
    auto* word = static_cast<platform::headless::HeadlessMediaPlayer*>(m.audio.WordMediaPlayer());
    EXPECT_EQ(word->VideoWindow(), 0);
}

TEST_F(PlayerWindow, LoadScalesTheWindowAndThePlayerOffTheStandardResolution) {
    const struct {
        int dpi;
        double factor;
    } cases[] = {{96, 1}, {120, 0.8}, {144, 2.0 / 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        player.Unload();
        player.Move(300, 600, 2955, 2310);
        video.Move(45, 30, 3120, 2355);
        desktop().dpi = c.dpi;
        player.Load();
        EXPECT_DOUBLE_EQ(player.ScaleFactor, c.factor);
        EXPECT_NEAR(player.Left(), 300 * c.factor, 1e-9);
        EXPECT_NEAR(player.Top(), 600 * c.factor, 1e-9);
        EXPECT_NEAR(player.Width(), 2955 * c.factor, 1e-9);
        EXPECT_NEAR(player.Height(), 2310 * c.factor, 1e-9);
        if (c.dpi != 96) {
            EXPECT_EQ(video.Left(), 0);
            EXPECT_EQ(video.Top(), 0);
        }
        EXPECT_EQ(m.audio.WmpEnable, 1);
    }
}

TEST_F(PlayerWindow, ResizeFillsThePlayerOutsideFullScreenAndKeepsTheExitButtonInTheCorner) {
    player.Move(player.Left(), player.Top(), 4000, 3000);
    EXPECT_EQ(video.Width(), 4000);
    EXPECT_EQ(video.Height(), 3000);
    EXPECT_EQ(player.ExitCommand.Left(), 4000 - 375 - 90);
    EXPECT_EQ(player.ExitCommand.Top(), 0);
    m.form2.video.AllScreen.SetCaption(kFull);
    player.Move(player.Left(), player.Top(), 5000, 3500);
    EXPECT_EQ(video.Width(), 4000) << "the full-screen layouts size the player";
    EXPECT_EQ(player.ExitCommand.Left(), 5000 - 375 - 90);
    // Outside video mode the preview's cut-out is kept.
    m.form2.video.AllScreen.SetCaption(kNotFull);
    m.ModeIndex = modes::ModeSen;
    player.Move(player.Left(), player.Top(), 3000, 2000);
    EXPECT_EQ(video.Width(), 4000);
}

// A click on the picture plays or pauses; in the subtitle words it picks the word under the
// pointer instead, and between words after the last dictionary word it does nothing at all.
TEST_F(PlayerWindow, AClickPlaysPausesOrPicksTheSubtitleWord) {
    PointAtPicture();
    video.RaiseClick();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(w.Playing());
    EXPECT_TRUE(m.videoTimer.VideoTimer.Enabled());
    video.RaiseClick();
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(w.Playing());

    PointAtWord(3);
    video.RaiseClick();
    EXPECT_EQ(m.Form15.VideoIndex, 3);
    EXPECT_TRUE(m.dictionary.Form3.Visible());
    EXPECT_TRUE(Paused()) << "a word click neither plays nor pauses";

    m.dictionary.Form3.Hide();
    PointAtWord(6, 5);  // the full stop: no dictionary word at or after it
    video.RaiseClick();
    EXPECT_FALSE(m.dictionary.Form3.Visible());
    EXPECT_TRUE(Paused());

    m.ModeIndex = modes::ModeSen;
    PointAtPicture();
    video.RaiseClick();
    EXPECT_TRUE(Paused()) << "only video mode plays on a click";
}

// With no sentence shown there are no words to measure: the point counts as outside them.
TEST_F(PlayerWindow, AClickWithoutSubtitleWordsPlays) {
    m.presenter.SenWordCount = 0;
    PointAtWord(1);
    video.RaiseClick();
    EXPECT_FALSE(Paused());
}

TEST_F(PlayerWindow, ReleasingTheRightButtonInVideoModeOpensTheVideoMenu) {
    PointAtPicture();
    video.RaiseMouseUp(1, 0, 0, 0);
    EXPECT_EQ(Popups(m.form2.video.VideoModeSet.Path()), 0u);
    video.RaiseMouseUp(2, 0, 0, 0);
    EXPECT_EQ(Popups(m.form2.video.VideoModeSet.Path()), 1u);
    EXPECT_TRUE(Paused()) << "the right button neither plays nor pauses";
    m.ModeIndex = modes::ModeSen;
    m.WindowsMode = "0";
    video.RaiseMouseUp(2, 0, 0, 0);
    EXPECT_EQ(desktop().popups.size(), 1u) << "the normal window has no menu outside video mode";
    // Over the preview pane of the maximised window any button opens the video-window menu.
    m.WindowsMode = "1";
    video.RaiseMouseUp(1, 0, 0, 0);
    EXPECT_EQ(Popups(m.menus.Form4.VideoWin.Path()), 1u);
}

TEST_F(PlayerWindow, AMoveOverThePictureClosesTheTipsButNotNearTheWords) {
    m.dictionary.Form3.Show(false, &m);
    m.videoElements.VideoSenTipPicture().SetVisible(true);
    PointAtWord(1, 30, m.Form15.Label1[1].Height() + 60);  // within 90 below the words
    video.RaiseMouseMove(0, 0, 0, 0);
    EXPECT_TRUE(m.dictionary.Form3.Visible());
    EXPECT_TRUE(m.videoElements.VideoSenTipPicture().Visible());
    EXPECT_EQ(player.Text2.Text(), "0") << "outside full screen no pointer report is kept";
    PointAtPicture();
    video.RaiseMouseMove(0, 0, 0, 0);
    EXPECT_FALSE(m.dictionary.Form3.Visible());
    EXPECT_FALSE(m.videoElements.VideoSenTipPicture().Visible());
}

// Playback that reaches the playing state unasked in word-in-sentence study, word fill-in or
// the notebook is paused at once.
TEST_F(PlayerWindow, ThePauseRuleStopsUnaskedPlaybackInTwoModesAndTheNotebook) {
    const struct {
        int mode;
        const char* course;
        bool asked;
        bool plays;
    } cases[] = {
        {modes::ModeVoice, StudyWindow::kCourse, false, false},
        {modes::ModeCurrentWord, StudyWindow::kCourse, false, false},
        {modes::ModeCurrentWord, StudyWindow::kCourse, true, true},
        {modes::ModeSen, "我的笔记本", false, false},
        {modes::ModeSen, StudyWindow::kCourse, false, true},
        {modes::ModeVideo, StudyWindow::kCourse, false, true},
    };
    platform::MediaPlayer* lesson = m.audio.LessonMediaPlayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.course << " " << c.asked);
        lesson->Pause();
        m.ModeIndex = c.mode;
        m.CurrentBook = c.course;
        m.NoteReadSen = c.asked;
        lesson->Play();
        EXPECT_EQ(w.Playing(), c.plays);
    }
}

// Each change of the play state puts the window back over the preview or the video area.
TEST_F(PlayerWindow, PlayStateChangesKeepTheWindowOverThePreviewOrTheVideo) {
    const struct {
        int mode;
        const char* caption;
        double left, top, width;
    } cases[] = {
        {modes::ModeSen, kNotFull, 1500 + 105, 1200 + 1670, 1234},
        {modes::ModeSen, kFull, 1500 + 105, 1200 + 1670, 1234},
        {modes::ModeVideo, kFull, 10, 20, 1234},
        {modes::ModeVideo, kNotFull, -1, 1200 + 2030, -1},
    };
    platform::MediaPlayer* lesson = m.audio.LessonMediaPlayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.caption);
        m.form2.video.AllScreen.SetCaption(c.caption);
        player.Move(10, 20, 1234, 987);
        m.ModeIndex = c.mode;
        m.NoteReadSen = true;
        lesson->Play();
        lesson->Pause();
        const double left = c.left < 0 ? 1500 + m.videoBar.VideoModePicture.Left() + 75 : c.left;
        const double width = c.width < 0 ? m.videoOutputs.Picture8.Width() : c.width;
        EXPECT_EQ(player.Left(), left);
        EXPECT_EQ(player.Top(), c.top);
        EXPECT_EQ(player.Width(), width);
        if (c.caption == std::string(kNotFull)) EXPECT_EQ(video.Width(), player.Width());
    }
}

TEST_F(PlayerWindow, TheBackupEngineRefusesFullScreenWithAMessage) {
    m.engine.Option3.SetValue(true);
    m.engine.Option4.SetValue(false);
    m.form2.video.AllScreen.RaiseClick();
    ASSERT_EQ(desktop().boxes.size(), 1u);
    EXPECT_EQ(
        desktop().boxes[0].prompt,
        "您当前使用的备用发音引擎不支持全屏播放，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。");
    EXPECT_EQ(desktop().boxes[0].title, "提示");
    EXPECT_EQ(desktop().boxes[0].icon(), ui::mb::Information);
    EXPECT_EQ(m.form2.video.AllScreen.Caption(), kNotFull);
    EXPECT_EQ(m.WindowsMode, "0") << "nothing else changes";
}

// Full screen covers the screen, taskbar included, with the video alone.
TEST_F(PlayerWindow, FullScreenStaysWholeAfterTheLayoutTimersOfTheMaximisingFire) {
    ASSERT_EQ(m.WindowsMode, "0");
    const double screenW = desktop().screenWidthPx * 15.0, screenH = desktop().screenHeightPx * 15.0;
    m.form2.video.AllScreen.RaiseClick();
    ASSERT_EQ(m.form2.video.AllScreen.Caption(), kFull);
    // The maximising that full screen starts with re-places the video over the video area
    // 300 and 500 ms later; the full-screen timer takes it back after them.
    w.d.Advance(3000);
    EXPECT_EQ(player.Left(), 0);
    EXPECT_EQ(player.Top(), 0);
    EXPECT_EQ(player.Width(), screenW);
    EXPECT_EQ(player.Height(), screenH);
    EXPECT_LE(m.Form15.Top() + m.Form15.Height(), screenH) << "the subtitles stay on the screen";
}

TEST_F(PlayerWindow, FullScreenFromTheNormalWindowAndBack) {
    ASSERT_EQ(m.WindowsMode, "0");
    const double screenW = desktop().screenWidthPx * 15.0, screenH = desktop().screenHeightPx * 15.0;
    m.form2.video.AllScreen.RaiseClick();
    EXPECT_EQ(m.form2.video.AllScreen.Caption(), kFull);
    EXPECT_TRUE(m.FullScreen()) << "the window system's full-screen state is asked for";
    EXPECT_EQ(m.WindowsMode, "1") << "a normal window is maximised first";
    EXPECT_EQ(m.Width(), screenW);
    EXPECT_EQ(m.Height(), screenH);
    EXPECT_EQ(m.videoBar.VideoModePicture.Left(), 0);
    EXPECT_EQ(m.videoBar.VideoModePicture.Top(), 0);
    EXPECT_EQ(m.videoBar.VideoModePicture.Width(), screenW);
    EXPECT_EQ(m.videoBar.VideoModePicture.Height(), screenH);
    EXPECT_EQ(m.videoOutputs.Picture8.Left(), 0);
    EXPECT_EQ(m.videoOutputs.Picture8.Top(), 0);
    EXPECT_EQ(m.videoOutputs.Picture8.Width(), screenW);
    EXPECT_EQ(m.videoOutputs.Picture8.Height(), screenH);
    EXPECT_EQ(player.Left(), 0);
    EXPECT_EQ(player.Top(), 0);
    EXPECT_EQ(player.Width(), screenW);
    EXPECT_EQ(player.Height(), screenH);
    EXPECT_EQ(video.Width(), screenW);
    EXPECT_EQ(video.Height(), screenH);
    EXPECT_EQ(m.videoBar.Picture4.Top(), screenH) << "the toolbar waits below the screen";
    EXPECT_EQ(m.lessonTexts.Label3[0].Left(), -120);
    EXPECT_EQ(m.Form15.Left(), 0);
    EXPECT_EQ(m.Form15.Width(), screenW);
    EXPECT_FALSE(player.ExitCommand.Visible());

    // Leaving, the window is the normal one it was, at its place.
    const double normalLeft = screenW / 2 - 6000, normalTop = screenH / 2 - 4275;
    m.form2.video.AllScreen.RaiseClick();
    EXPECT_EQ(m.form2.video.AllScreen.Caption(), kNotFull);
    EXPECT_FALSE(m.FullScreen()) << "the full-screen state is left";
    EXPECT_EQ(m.WindowsMode, "0");
    EXPECT_EQ(m.Left(), normalLeft);
    EXPECT_EQ(m.Top(), normalTop);
    EXPECT_EQ(m.Width(), 12255);
    EXPECT_EQ(m.Height(), 9115);
    EXPECT_TRUE(m.windowFrame.MaxCommand.Visible());
    EXPECT_FALSE(m.windowFrame.NormalCommand.Visible());
}

// Leaving full screen entered from the maximised window lays the video panel out again in
// the maximised window.
TEST_F(PlayerWindow, FullScreenFromTheMaximisedWindowAndBack) {
    m.layout.MaxCommand_Click();
    const double screenW = desktop().screenWidthPx * 15.0, screenH = desktop().screenHeightPx * 15.0;
    m.form2.video.AllScreen.RaiseClick();
    ASSERT_EQ(m.form2.video.AllScreen.Caption(), kFull);
    EXPECT_EQ(m.Width(), screenW);
    EXPECT_EQ(m.Height(), screenH);
    m.form2.video.AllScreen.RaiseClick();
    EXPECT_EQ(m.form2.video.AllScreen.Caption(), kNotFull);
    EXPECT_EQ(m.WindowsMode, "1");
    EXPECT_EQ(m.Top(), 0);
    EXPECT_EQ(m.Width(), screenW);
    EXPECT_EQ(m.Height(), screenH - desktop().taskbarHeightPx * 15.0);
    const ui::PictureBox& panel = m.videoBar.VideoModePicture;
    EXPECT_EQ(panel.Left(), m.modePanels.BackModePicture.Left() - 45);
    EXPECT_EQ(panel.Top(), m.modePanels.BackModePicture.Top());
    EXPECT_EQ(panel.Width(), m.Width() - 90 - panel.Left());
    EXPECT_EQ(panel.Height(), m.modePanels.BackModePicture.Height());
    EXPECT_EQ(m.videoOutputs.Picture8.Left(), 75);
    EXPECT_EQ(m.videoOutputs.Picture8.Top(), 360);
    EXPECT_EQ(m.videoOutputs.Picture8.Width(), panel.Width() - 120);
    EXPECT_EQ(m.videoOutputs.Picture8.Height(), panel.Height() - 515 - m.videoBar.Picture4.Height());
    EXPECT_EQ(player.Left(), panel.Left() + m.Left() + 75);
    EXPECT_EQ(player.Top(), m.Top() + 2030);
    EXPECT_EQ(player.Width(), m.videoOutputs.Picture8.Width());
    EXPECT_EQ(video.Height(), player.Height());
    EXPECT_EQ(m.videoBar.Picture4.Top(), panel.Height() - m.videoBar.Picture4.Height() - 45);
    EXPECT_EQ(m.videoBar.Picture4.Left(),
              double(base::RoundHalfEven(panel.Width()) / 2 - base::RoundHalfEven(m.videoBar.Picture4.Width()) / 2));
    EXPECT_EQ(m.lessonTexts.Label3[0].Left(), -45);
    EXPECT_EQ(m.Form15.Left(), player.Left());
    EXPECT_EQ(m.Form15.Width(), player.Width());
}

// In full screen a pointer report at a new place brings the toolbar and the exit button,
// one at the same place as the report before takes them away again.
TEST_F(PlayerWindow, PointerReportsInFullScreenShowAndHideTheToolbar) {
    m.video.ToggleFullScreen();
    const double screenH = desktop().screenHeightPx * 15.0;
    PointAt(3000, 4500);
    video.RaiseMouseMove(0, 0, 0, 0);
    EXPECT_EQ(player.Text2.Text(), "3000 4500");
    EXPECT_EQ(player.Text3.Text(), "3000 4500");
    EXPECT_EQ(player.Text1.Text(), "显示工具栏");
    EXPECT_TRUE(player.ExitCommand.Visible());
    EXPECT_EQ(m.videoOutputs.Picture8.Height(), screenH - 200 - m.videoBar.Picture4.Height());
    EXPECT_EQ(m.videoBar.Picture4.Top(), screenH - m.videoBar.Picture4.Height() - 45);
    EXPECT_EQ(player.Height(), m.videoOutputs.Picture8.Height());

    video.RaiseMouseMove(0, 0, 0, 0);  // the pointer rests: the player reports it again
    EXPECT_EQ(player.Text1.Text(), "全屏模式");
    EXPECT_FALSE(player.ExitCommand.Visible());
    EXPECT_EQ(m.videoOutputs.Picture8.Height(), screenH);
    EXPECT_EQ(m.videoBar.Picture4.Top(), screenH);

    // Over the subtitle words nothing changes.
    PointAtWord(1);
    video.RaiseMouseMove(0, 0, 0, 0);
    EXPECT_EQ(player.Text1.Text(), "全屏模式");
    EXPECT_EQ(player.Text2.Text(), "3000 4500");
}

// Leaving by the exit button plays on and keeps the toolbar state: on the next entry, moves
// bring no toolbar back until one report at an unchanged place has set the plain state.
TEST_F(PlayerWindow, TheExitButtonLeavesFullScreenAndPlaysOn) {
    m.video.ToggleFullScreen();
    PointAt(3000, 4500);
    video.RaiseMouseMove(0, 0, 0, 0);
    ASSERT_TRUE(player.ExitCommand.Visible());
    player.ExitCommand.RaiseClick();
    EXPECT_EQ(m.form2.video.AllScreen.Caption(), kNotFull);
    EXPECT_FALSE(m.FullScreen());
    EXPECT_FALSE(player.ExitCommand.Visible());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(player.Text1.Text(), "显示工具栏");

    m.video.ToggleFullScreen();
    EXPECT_FALSE(player.ExitCommand.Visible());
    PointAt(6000, 4500);
    video.RaiseMouseMove(0, 0, 0, 0);
    EXPECT_FALSE(player.ExitCommand.Visible()) << "the state text did not change";
    video.RaiseMouseMove(0, 0, 0, 0);
    PointAt(6015, 4500);
    video.RaiseMouseMove(0, 0, 0, 0);
    EXPECT_TRUE(player.ExitCommand.Visible());
}

TEST_F(PlayerWindow, ADoubleClickTogglesFullScreenAndPlaysOn) {
    PointAtPicture();
    video.RaiseDblClick();
    EXPECT_EQ(m.form2.video.AllScreen.Caption(), kFull);
    EXPECT_FALSE(Paused());
    m.video.VideoPauseCommand_Click();
    video.RaiseDblClick();
    EXPECT_EQ(m.form2.video.AllScreen.Caption(), kNotFull);
    EXPECT_FALSE(Paused());
    // Outside video mode too, from the preview pane.
    m.ModeIndex = modes::ModeSen;
    video.RaiseDblClick();
    EXPECT_EQ(m.form2.video.AllScreen.Caption(), kFull);
}

// A lesson load in full screen shows the plain layout at once and, 850 ms later, the layout
// the toolbar state names.
TEST_F(PlayerWindow, ALessonLoadInFullScreenComesBackToTheToolbarLayoutLater) {
    m.video.ToggleFullScreen();
    PointAt(3000, 4500);
    video.RaiseMouseMove(0, 0, 0, 0);
    ASSERT_TRUE(player.ExitCommand.Visible());
    OpenVideoLesson(2);
    ASSERT_EQ(m.ModeIndex, modes::ModeVideo);
    EXPECT_FALSE(player.ExitCommand.Visible());
    EXPECT_EQ(m.videoBar.Picture4.Top(), m.videoBar.VideoModePicture.Height());
    w.d.Advance(840);
    EXPECT_FALSE(player.ExitCommand.Visible());
    w.d.Advance(20);
    EXPECT_TRUE(player.ExitCommand.Visible());
    EXPECT_EQ(m.videoBar.Picture4.Top(), m.videoBar.VideoModePicture.Height() - m.videoBar.Picture4.Height() - 45);
}

TEST_F(PlayerWindow, TheFullScreenTimerDoesNothingOnTheBackupEngineOrOutsideFullScreen) {
    m.video.ToggleFullScreen();
    PointAt(3000, 4500);
    video.RaiseMouseMove(0, 0, 0, 0);  // the toolbar state: shown
    m.video.AllScr();
    m.engine.Option3.SetValue(true);
    m.loaderTimers.FullScreenTimer().Restart();
    w.d.Advance(900);
    EXPECT_FALSE(player.ExitCommand.Visible());
    m.engine.Option3.SetValue(false);
    m.loaderTimers.FullScreenTimer().Restart();
    w.d.Advance(900);
    EXPECT_TRUE(player.ExitCommand.Visible());
    m.video.ToggleFullScreen();
    m.loaderTimers.FullScreenTimer().Restart();
    w.d.Advance(900);
    EXPECT_FALSE(player.ExitCommand.Visible());
}

}  // namespace player_window_test
}  // namespace video
