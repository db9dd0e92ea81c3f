// Where the player window and the subtitle bar stand, by mode, engine, window state,
// full screen and course.
#include <gtest/gtest.h>

#include "app/controls/course.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "support/backup_picture.h"
#include "support/study_window.h"
#include "video/menu_entries.h"
#include "video/subtitle_window.h"
#include "video/video.h"
#include "video/video_bar_controls.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace video {
namespace video_placement_test {

using testing_support::StudyWindow;

// Puts the main window at 1500, 1200 and a visible player of 3000 by 2000 at 100, 100. Tests read
// a left of 100 or a width of 3000 as "left alone", and a position counted from 1500 and 1200 as
// "placed by the code".
class VideoPlacement : public testing::Test {
protected:
    VideoPlacement() {
        w.StopPlayback();
        m.Move(1500, 1200);
        player().Move(100, 100, 3000, 2000);
        player().Show(false, &m);
    }
    video::VideoForm& player() { return m.audio.videoForm; }
    // Sets both option buttons and PlayEngine together, since the table test below also sets all
    // three. There 1 goes with the backup engine and 2 with the default one.
    void UseBackupEngine() {
        m.engine.Option3.SetValue(true);
        m.engine.Option4.SetValue(false);
        m.audio.PlayEngine = 1;
    }
    // A lesson the video-course rule names: even lessons of this course below 297 are.
    void OnLesson(const char* course, int lesson) {
        // Only the two fields are written and no lesson text is opened, so nothing moves until the
        // test calls a sizing routine or lets the timer tick.
        m.CurrentBook = course;
        m.LessonIndex = lesson;
    }
    // Must stay declared before m: members are initialised in declaration order, and m refers into
    // w.
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

// Three modes run in turn on the same window, so each step starts from what the step before left.
TEST_F(VideoPlacement, ThePlayerWindowStandsByTheMode) {
    m.ModeIndex = modes::ModeSen;
    m.video.SetVideoForm();
    // The offset counts from the main window's corner: 1500 + 105 gives 1605, and 1200 + 1670
    // gives 2870.
    EXPECT_EQ(player().Left(), 1500 + 105);
    EXPECT_EQ(player().Top(), 1200 + 1670);
    EXPECT_EQ(player().Width(), 3000) << "the preview's size is not this procedure's";
    m.ModeIndex = modes::ModeVideo;
    m.video.SetVideoForm();
    EXPECT_EQ(player().Left(), 1500 + m.videoBar.VideoModePicture.Left() + 75);
    EXPECT_EQ(player().Top(), 1200 + 2030);
    // Video mode takes the size from Picture8, where sentence study left the 3000 from the
    // fixture.
    EXPECT_EQ(player().Width(), m.videoOutputs.Picture8.Width());
    EXPECT_EQ(player().Height(), m.videoOutputs.Picture8.Height());
    EXPECT_TRUE(player().Visible()) << "never shown or hidden here but in the mini player";
    m.ModeIndex = modes::ModeMini;
    m.video.SetVideoForm();
    EXPECT_FALSE(player().Visible());
}

TEST_F(VideoPlacement, FullScreenKeepsTheWindowWhereTheFullScreenLayoutPutIt) {
    // The button's caption is the full-screen state here: this text means on, and "全屏播放" in the
    // last test means off. No full-screen layout is run, so the window still has the fixture's
    // place.
    m.form2.video.AllScreen.SetCaption("退出全屏");
    m.ModeIndex = modes::ModeVideo;
    m.video.SetVideoForm();
    EXPECT_EQ(player().Left(), 100);
    // The video mode's sizing places it over the video area all the same.
    m.video.SetMovieSize();
    EXPECT_EQ(player().Left(), 1500 + m.videoBar.VideoModePicture.Left() + 75);
}

TEST_F(VideoPlacement, TheBackupEngineLeavesThePlayerWindowAlone) {
    UseBackupEngine();
    for (int mode : {modes::ModeSen, modes::ModeVideo, modes::ModeMini}) {
        m.ModeIndex = mode;
        m.video.SetVideoForm();
        // Calls the tick handler directly, without waiting on the clock. AfterAResize below goes
        // through the timer itself.
        InsideOf(m.video).Timer8_Timer();
        EXPECT_EQ(player().Left(), 100) << mode;
        EXPECT_TRUE(player().Visible()) << mode;
    }
    // In video mode the area is still sized and the bar placed over the picture's foot.
    m.ModeIndex = modes::ModeVideo;
    m.video.SetMovieSize();
    // The picture area is derived from the video mode's frame and not from the player window, so
    // it can be checked while that window stays at 100.
    EXPECT_EQ(m.videoOutputs.Picture8.Width(), m.videoBar.VideoModePicture.Width() - 120);
    EXPECT_EQ(m.videoOutputs.Picture8.Height(),
              m.videoBar.VideoModePicture.Height() - m.videoBar.Picture4.Height() - 520);
    EXPECT_TRUE(m.Form15.Visible());
    // With the backup engine the main window owns the bar. With the default engine the player
    // window owns it, as the next test expects.
    EXPECT_EQ(m.Form15.Owner(), &m);
    testing_support::ExpectSubtitleBarOnBackupPicture(m);
}

TEST_F(VideoPlacement, VideoModeShowsThePlayerAndTheBarAlongItsBottom) {
    m.ModeIndex = modes::ModeVideo;
    // Hidden first, so the visible check below proves that SetMovieSize shows it.
    player().Hide();
    m.video.SetMovieSize();
    EXPECT_TRUE(player().Visible());
    EXPECT_EQ(player().Owner(), &m);
    EXPECT_TRUE(m.Form15.Visible());
    EXPECT_EQ(m.Form15.Owner(), &player());
    EXPECT_EQ(m.Form15.Left(), player().Left());
    // Compares bottom edges, which leaves the bar free to have a height of its own.
    EXPECT_EQ(m.Form15.Top() + m.Form15.Height(), player().Top() + player().Height());
    EXPECT_EQ(m.Form15.Width(), player().Width());
}

TEST_F(VideoPlacement, OtherModesInTheNormalWindowTakeThePreviewsSize) {
    m.ModeIndex = modes::ModeSen;
    // "0" is the normal window and "1" the maximised one, as the rows of the last test name them.
    m.WindowsMode = "0";
    // Shown first, because only then does the hidden state below prove anything.
    m.Form15.Show();
    m.video.SetMovieSize();
    EXPECT_FALSE(m.Form15.Visible());
    EXPECT_EQ(player().Width(), m.windowLayout.Picture6.Width());
    EXPECT_EQ(player().Height(), m.windowLayout.Picture6.Height());
    EXPECT_EQ(m.course.TreeView1.Width(), m.windowLayout.Picture6.Width());
    // The place is set along with the size, at the same 105 offset that SetVideoForm gives in
    // sentence study.
    EXPECT_EQ(player().Left(), 1500 + 105);
}

TEST_F(VideoPlacement, TheNotebookIsLeftToItsOwnRoutines) {
    // Sentence study hides the bar for the other courses tried here, so the course name alone
    // makes the difference.
    OnLesson("我的笔记本", 1);
    m.ModeIndex = modes::ModeSen;
    m.Form15.Show();
    m.video.SetMovieSize();
    EXPECT_TRUE(m.Form15.Visible());
    EXPECT_EQ(player().Width(), 3000);
    InsideOf(m.video).Timer8_Timer();
    EXPECT_TRUE(player().Visible()) << "never hidden for the notebook";
}

TEST_F(VideoPlacement, AfterAResizeThePlayerWindowShowsForVideoLessonsOnly) {
    // The first two rows differ only in the lesson number, even against odd. The last row takes a
    // lesson that qualifies and shows that the mini player still keeps the window hidden.
    const struct {
        const char* course;
        int lesson;
        int mode;
        bool shown;
    } cases[] = {
        {"365天口语大全", 2, modes::ModeSen, true},   {"365天口语大全", 3, modes::ModeSen, false},
        {"365天口语大全", 2, modes::ModeVideo, true}, {"英语口语8000句", 1, modes::ModeSen, false},
        {"365天口语大全", 2, modes::ModeMini, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.course << " " << c.lesson << " " << c.mode);
        OnLesson(c.course, c.lesson);
        m.ModeIndex = c.mode;
        // The tick must change what it finds.
        if (c.shown) player().Hide();
        else player().Show(false, &m);
        // Enabling the timer stands in for the resize, and 100 ms on the virtual clock is enough
        // for its tick. The tick must switch the timer off again, so one resize gives one pass.
        m.windowFrame.Timer8.SetEnabled(true);
        w.d.Advance(100);
        EXPECT_FALSE(m.windowFrame.Timer8.Enabled());
        EXPECT_EQ(player().Visible(), c.shown);
    }
}

TEST_F(VideoPlacement, ClosingTheResultsPageShowsTheVideoAgainOnlyInTheNormalWindow) {
    OnLesson("365天口语大全", 2);
    m.ModeIndex = modes::ModeSen;
    // The maximised pass comes first, so the loop ends with "0" set and the player visible. The
    // mini player check after it relies on both.
    for (const char* windowsMode : {"1", "0"}) {
        SCOPED_TRACE(windowsMode);
        m.WindowsMode = windowsMode;
        player().Hide();
        m.resultsAndReverseInput.ResultsPicture.SetVisible(true);
        m.video.CloseResultsPage();
        EXPECT_FALSE(m.resultsAndReverseInput.ResultsPicture.Visible());
        // Wrapped in std::string because comparing two const char pointers would compare addresses
        // and not text.
        EXPECT_EQ(player().Visible(), std::string(windowsMode) == "0");
    }
    m.ModeIndex = modes::ModeMini;
    // The player is still visible from the last pass, so the call has to hide it and not merely
    // leave it alone.
    m.video.CloseResultsPage();
    EXPECT_FALSE(player().Visible());
}

// The subtitle bar shows in video mode only, standing on the bottom edge of the video
// whatever the engine, the window state, full screen or the course.
TEST_F(VideoPlacement, TheSubtitleBarByModeEngineWindowStateAndCourse) {
    // The rows share one window, so each pass sets every input again. Lesson numbers are both odd
    // and even, which keeps the video-course rule from deciding the result unnoticed.
    const struct {
        const char* what;
        bool backup;
        int mode;
        const char* windowsMode;
        const char* course;
        int lesson;
        bool fullScreen;
        bool shown;
    } cases[] = {
        {"video mode, maximised", false, modes::ModeVideo, "1", "实用英语情景会话", 2, false, true},
        {"video mode, normal window", false, modes::ModeVideo, "0", "实用英语情景会话", 1, false, true},
        {"video mode, full screen", false, modes::ModeVideo, "1", "实用英语情景会话", 2, true, true},
        {"video mode, backup engine", true, modes::ModeVideo, "1", "走遍美国", 3, false, true},
        {"video mode, backup engine, normal window", true, modes::ModeVideo, "0", "走遍美国", 3, false, true},
        {"sentence study", false, modes::ModeSen, "1", "实用英语情景会话", 2, false, false},
        {"sentence study, backup engine", true, modes::ModeSen, "0", "走遍美国", 3, false, false},
        {"full text, no video lesson", false, modes::ModeAll, "0", "英语口语8000句", 1, false, false},
        {"sentence study, an odd lesson of 365", false, modes::ModeSen, "0", "365天口语大全", 3, false, false},
        {"mini player", false, modes::ModeMini, "1", "实用英语情景会话", 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both buttons are written in both directions, since a default-engine row can follow a
        // backup one.
        m.engine.Option3.SetValue(c.backup);
        m.engine.Option4.SetValue(!c.backup);
        m.audio.PlayEngine = c.backup ? 1 : 2;
        OnLesson(c.course, c.lesson);
        m.ModeIndex = c.mode;
        m.WindowsMode = c.windowsMode;
        m.form2.video.AllScreen.SetCaption(c.fullScreen ? "退出全屏" : "全屏播放");
        // Starts from the opposite state, so a call that did nothing would fail in each row.
        if (c.shown) m.Form15.Hide();
        else m.Form15.Show();
        m.video.SetMovieSize();
        EXPECT_EQ(m.Form15.Visible(), c.shown);
        // A hidden bar has no place worth checking, so the rest is for shown bars only.
        if (!c.shown) continue;
        const video::Form15& bar = m.Form15;
        EXPECT_TRUE(bar.Label1[1].Visible()) << "the words are laid out and shown";
        if (c.backup) {
            EXPECT_EQ(bar.Owner(), &m);
            testing_support::ExpectSubtitleBarOnBackupPicture(m);
        } else {
            // Owner and rectangle both come from the player window here, while the backup branch
            // measures against the picture in the main window.
            EXPECT_EQ(bar.Owner(), &player());
            EXPECT_EQ(bar.Left(), player().Left());
            EXPECT_EQ(bar.Top() + bar.Height(), player().Top() + player().Height());
            EXPECT_EQ(bar.Width(), player().Width());
            EXPECT_EQ(player().Left(), 1500 + m.videoBar.VideoModePicture.Left() + 75) << "over the video area";
        }
    }
}

}  // namespace video_placement_test
}  // namespace video
