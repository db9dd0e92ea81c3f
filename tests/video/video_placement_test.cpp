// Where the player window and the subtitle bar stand, by mode, engine, window state,
// full screen and course.
#include <gtest/gtest.h>

#include "audio/audio.h"
#include "audio/video_form.h"
#include "menus/form2.h"
#include "modes/mode_table.h"
#include "support/study_window.h"
#include "video/subtitle_window.h"
#include "video/video.h"

namespace video {
namespace {

using testing_support::StudyWindow;

class VideoPlacement : public testing::Test {
protected:
    VideoPlacement() {
        w.StopPlayback();
        m.Move(1500, 1200);
        player().Move(100, 100, 3000, 2000);
        player().Show(false, &m);
    }
    audio::VideoForm& player() { return m.audio.videoForm; }
    void UseBackupEngine() {
        m.Option3.SetValue(true);
        m.Option4.SetValue(false);
        m.audio.PlayEngine = 1;
    }
    // A lesson the video-course rule names: even lessons of this course below 297 are.
    void OnLesson(const char* course, int lesson) {
        m.CurrentBook = course;
        m.LessonIndex = lesson;
    }
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(VideoPlacement, ThePlayerWindowStandsByTheMode) {
    m.ModeIndex = modes::ModeSen;
    m.video.SetVideoForm();
    EXPECT_EQ(player().Left(), 1500 + 105);
    EXPECT_EQ(player().Top(), 1200 + 1670);
    EXPECT_EQ(player().Width(), 3000) << "the preview's size is not this procedure's";
    m.ModeIndex = modes::ModeVideo;
    m.video.SetVideoForm();
    EXPECT_EQ(player().Left(), 1500 + m.VideoModePicture.Left() + 75);
    EXPECT_EQ(player().Top(), 1200 + 2030);
    EXPECT_EQ(player().Width(), m.Picture8.Width());
    EXPECT_EQ(player().Height(), m.Picture8.Height());
    EXPECT_TRUE(player().Visible()) << "never shown or hidden here but in the mini player";
    m.ModeIndex = modes::ModeMini;
    m.video.SetVideoForm();
    EXPECT_FALSE(player().Visible());
}

TEST_F(VideoPlacement, FullScreenKeepsTheWindowWhereTheFullScreenLayoutPutIt) {
    m.form2.AllScreen.SetCaption("退出全屏");
    m.ModeIndex = modes::ModeVideo;
    m.video.SetVideoForm();
    EXPECT_EQ(player().Left(), 100);
    // The video mode's sizing places it over the video area all the same.
    m.video.SetMovieSize();
    EXPECT_EQ(player().Left(), 1500 + m.VideoModePicture.Left() + 75);
}

TEST_F(VideoPlacement, TheBackupEngineLeavesThePlayerWindowAlone) {
    UseBackupEngine();
    for (int mode : {modes::ModeSen, modes::ModeVideo, modes::ModeMini}) {
        m.ModeIndex = mode;
        m.video.SetVideoForm();
        m.video.Timer8_Timer();
        EXPECT_EQ(player().Left(), 100) << mode;
        EXPECT_TRUE(player().Visible()) << mode;
    }
    // In video mode the area is still sized and the bar placed over its bottom.
    m.ModeIndex = modes::ModeVideo;
    m.video.SetMovieSize();
    EXPECT_EQ(m.Picture8.Width(), m.VideoModePicture.Width() - 120);
    EXPECT_EQ(m.Picture8.Height(), m.VideoModePicture.Height() - m.Picture4.Height() - 520);
    EXPECT_TRUE(m.Form15.Visible());
    EXPECT_EQ(m.Form15.Owner(), &m);
    EXPECT_EQ(m.Form15.Top() + m.Form15.Height(), 1200 + m.VideoModePicture.Top() + m.Picture8.Top() + m.Picture8.Height());
    EXPECT_EQ(m.Form15.Width(), m.Picture8.Width());
}

TEST_F(VideoPlacement, VideoModeShowsThePlayerAndTheBarAlongItsBottom) {
    m.ModeIndex = modes::ModeVideo;
    player().Hide();
    m.video.SetMovieSize();
    EXPECT_TRUE(player().Visible());
    EXPECT_EQ(player().Owner(), &m);
    EXPECT_TRUE(m.Form15.Visible());
    EXPECT_EQ(m.Form15.Owner(), &player());
    EXPECT_EQ(m.Form15.Left(), player().Left());
    EXPECT_EQ(m.Form15.Top() + m.Form15.Height(), player().Top() + player().Height());
    EXPECT_EQ(m.Form15.Width(), player().Width());
}

TEST_F(VideoPlacement, OtherModesInTheNormalWindowTakeThePreviewsSize) {
    m.ModeIndex = modes::ModeSen;
    m.WindowsMode = "0";
    m.Form15.Show();
    m.video.SetMovieSize();
    EXPECT_FALSE(m.Form15.Visible());
    EXPECT_EQ(player().Width(), m.Picture6.Width());
    EXPECT_EQ(player().Height(), m.Picture6.Height());
    EXPECT_EQ(m.TreeView1.Width(), m.Picture6.Width());
    EXPECT_EQ(player().Left(), 1500 + 105);
}

TEST_F(VideoPlacement, TheNotebookIsLeftToItsOwnRoutines) {
    OnLesson("我的笔记本", 1);
    m.ModeIndex = modes::ModeSen;
    m.Form15.Show();
    m.video.SetMovieSize();
    EXPECT_TRUE(m.Form15.Visible());
    EXPECT_EQ(player().Width(), 3000);
    m.video.Timer8_Timer();
    EXPECT_TRUE(player().Visible()) << "never hidden for the notebook";
}

TEST_F(VideoPlacement, AfterAResizeThePlayerWindowShowsForVideoLessonsOnly) {
    const struct {
        const char* course;
        int lesson;
        int mode;
        bool shown;
    } cases[] = {
        {"365天口语大全", 2, modes::ModeSen, true},    {"365天口语大全", 3, modes::ModeSen, false},
        {"365天口语大全", 2, modes::ModeVideo, true},  {"英语口语8000句", 1, modes::ModeSen, false},
        {"365天口语大全", 2, modes::ModeMini, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.course << " " << c.lesson << " " << c.mode);
        OnLesson(c.course, c.lesson);
        m.ModeIndex = c.mode;
        // The tick must change what it finds.
        if (c.shown) player().Hide();
        else player().Show(false, &m);
        m.Timer8.SetEnabled(true);
        w.d.Advance(100);
        EXPECT_FALSE(m.Timer8.Enabled());
        EXPECT_EQ(player().Visible(), c.shown);
    }
}

TEST_F(VideoPlacement, ClosingTheResultsPageShowsTheVideoAgainOnlyInTheNormalWindow) {
    OnLesson("365天口语大全", 2);
    m.ModeIndex = modes::ModeSen;
    for (const char* windowsMode : {"1", "0"}) {
        SCOPED_TRACE(windowsMode);
        m.WindowsMode = windowsMode;
        player().Hide();
        m.ResultsPicture.SetVisible(true);
        m.video.imk();
        EXPECT_FALSE(m.ResultsPicture.Visible());
        EXPECT_EQ(player().Visible(), std::string(windowsMode) == "0");
    }
    m.ModeIndex = modes::ModeMini;
    m.video.imk();
    EXPECT_FALSE(player().Visible());
}

}  // namespace
}  // namespace video
