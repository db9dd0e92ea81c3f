// The real program under the X server on a program folder of its own, whose video lesson is
// a WMV made here by ffmpeg with one colour per sentence: real mpv (silent sound) draws into
// the player window over the video area, and the X server's own picture of the screen (a
// grab of the widgets would lack mpv's pixels) shows the first colour, then the second once
// the sentence has followed the video to sentence 2, with the white subtitles over it. A click on the picture, made by the X
// server's test input, passes mpv's window by and pauses the video; in full screen a resting
// pointer is reported again, so the toolbar goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/loader_timers.h"
#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/face.h"
#include "layout/face.h"
#include "main/program_session.h"
#include "modes/mode_index.h"
#include "platform/media_fixture.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "screen_picture.h"
#include "support/program_fixture.h"
#include "video/face.h"
#include "video/subtitle_window.h"
#include "video/video_bar_controls.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace qt_test {
namespace video_window_test {

constexpr const char* kCourse = "实用英语情景会话";
// Long enough that a loaded machine, slow to open the video output and to grab the screen, still
// sees the first colour while its sentence is current.
constexpr double kSecondsEach = 4.0;

// Three sentences, each spoken over its own colour.
std::string Lesson() {
    std::string text = "*";
    for (int i = 1; i <= 3; ++i) {
        const double start = (i - 1) * kSecondsEach + 0.1, end = i * kSecondsEach - 0.05;
        text += "^Say$say$$$$$^ ^word$word$$$$$^ ^" + std::to_string(i) + "^.^#第" + std::to_string(i) + "句。#" +
                std::to_string(start) + "#" + std::to_string(end) + "#####*";
    }
    return text;
}

enum class Colour { Red, Green, Blue, Other };

Colour ColourOf(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (r > 150 && g < 100 && b < 100) return Colour::Red;
    if (g > 140 && r < 100 && b < 120) return Colour::Green;
    if (b > 150 && r < 100 && g < 120) return Colour::Blue;
    return Colour::Other;
}

class VideoScreen : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        const std::filesystem::path video = fx.Path(std::string("\\Sound\\") + kCourse + "\\1.wmv");
        std::filesystem::create_directories(video.parent_path());
        if (!platform::testing::MakeColourVideo({"0xE02020", "0x20C040", "0x2040E0"}, kSecondsEach, video))
            GTEST_SKIP() << "ffmpeg could not make the test video";
        fx.WriteDocument(std::string("\\Book\\") + kCourse + "\\1.dat", Lesson());
        // Start-up opens the fixture's first lesson: with a recording there, no notice of a
        // missing one waits for a click.
        const std::filesystem::path startRecording = fx.Path("\\Sound\\英语口语8000句\\1.mp3");
        std::filesystem::create_directories(startRecording.parent_path());
        std::filesystem::copy_file(video, startRecording, std::filesystem::copy_options::overwrite_existing);
        env = std::make_unique<qt::QtEnvironment>();
        std::string error;
        session = program::Session::Start(*env, fx.Root(), error);
        ASSERT_NE(session, nullptr) << error;
        qt::FormWindow* main = env->Front().WindowOf(session->Form());
        ASSERT_TRUE(SettleUntil([&] { return main->windowHandle() && main->windowHandle()->isExposed(); }));
    }
    void TearDown() override {
        session.reset();
        env.reset();
    }

    // The colour the X server shows a third of the way down the middle of the player window,
    // above the subtitles.
    Colour ShownColour(QImage* shot = nullptr) {
        const QRect r = player->geometry();
        const QImage screen = ScreenPicture();
        if (shot) *shot = screen;
        return ColourOf(screen.pixel(r.left() + r.width() / 2, r.top() + r.height() / 3));
    }
    void Save(const QImage& shot, const char* name) {
        shot.save(QString::fromStdString((ArtifactFolder() / name).string()));
    }

    ScopedVariable realVideo{"TAVRILO_NULL_MEDIA", nullptr};
    ScopedVariable silentSound{"TAVRILO_NULL_AUDIO", "1"};
    testing_support::ProgramFixture fx;
    std::unique_ptr<qt::QtEnvironment> env;
    std::unique_ptr<program::Session> session;
    qt::FormWindow* player = nullptr;
};

TEST_F(VideoScreen, TheVideoPlaysInThePlayerWindowAndTheSentenceFollowsItsColours) {
    app::MainForm& m = session->Form();
    ASSERT_FALSE(m.audio.BackupEngine());
    m.CurrentBook = kCourse;
    m.LessonIndex = 1;
    m.ModeIndex = modes::ModeVideo;
    m.content.LoadData();
    ASSERT_EQ(m.ModeIndex, modes::ModeVideo);
    video::VideoForm& form = m.audio.videoForm;
    player = env->Front().WindowOf(form);
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(SettleUntil([&] { return player->windowHandle() && player->windowHandle()->isExposed(); }));
    // Over the video area of the main window.
    EXPECT_EQ(form.Left(), m.Left() + m.videoBar.VideoModePicture.Left() + 75 * m.DpiRatio);
    EXPECT_EQ(form.Width(), m.videoOutputs.Picture8.Width());
    EXPECT_EQ(form.WindowsMediaPlayer1.Width(), form.Width());

    QImage shot;
    ASSERT_TRUE(SettleUntil([&] { return m.CurrentSentence == 1 && ShownColour(&shot) == Colour::Red; }))
        << "sentence " << m.CurrentSentence << "; the first colour never showed; the player at "
        << m.audio.LessonMediaPlayer()->CurrentPosition() << " s in state "
        << int(m.audio.LessonMediaPlayer()->GetPlayState());
    Save(shot, "qt-video-first-sentence.png");
    // The subtitles stand over the video: white text in the overlay's place.
    qt::FormWindow* bar = env->Front().WindowOf(m.Form15);
    ASSERT_TRUE(bar && bar->isVisible());
    EXPECT_GT(WhitePixels(shot, bar->geometry()), 50) << "no white subtitles over the video";
    ASSERT_TRUE(SettleUntil([&] { return m.CurrentSentence == 2; })) << "the sentence never followed the video";
    ASSERT_TRUE(SettleUntil([&] { return ShownColour(&shot) == Colour::Green; })) << "the second colour never showed";
    Save(shot, "qt-video-window.png");
    EXPECT_LE(m.CurrentSentence, 2);

    // The click goes to the X server at the pointer, over mpv's own window inside ours.
    const QRect r = player->geometry();
    const QPoint at(r.left() + r.width() / 2, r.top() + r.height() / 3);
    ASSERT_FALSE(m.videoBar.VideoReadCommand.Visible()) << "playing";
    const bool sent = platform::testing::detail::Run(
        {"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
    if (!sent) GTEST_SKIP() << "xdotool is not installed: no click through the X server";
    EXPECT_TRUE(SettleUntil([&] { return m.videoBar.VideoReadCommand.Visible(); })) << "the click did not pause";
    EXPECT_FALSE(m.videoBar.VideoPauseCommand.Visible());
    EXPECT_EQ(m.audio.LessonMediaPlayer()->GetPlayState(), platform::PlayState::Paused);

    // In full screen the pointer's move brings the toolbar; resting a whole report interval,
    // the front end reports it again at the same place, which takes the toolbar away.
    m.video.ToggleFullScreen();
    ASSERT_TRUE(SettleUntil([&] { return player->geometry().topLeft() == QPoint(0, 0); }));
    // The toolbar's states as they come, with when: a loaded machine may run several reports
    // in one turn of the loop, between two looks at the text.
    struct State {
        std::string text;
        qint64 ms;
    };
    std::vector<State> states;
    QElapsedTimer clock;
    clock.start();
    form.Text1.Change = [&, bound = form.Text1.Change] {
        states.push_back({form.Text1.Text(), clock.elapsed()});
        if (bound) bound();
    };
    const QRect full = player->geometry();
    const QPoint rest(full.left() + full.width() / 2 + 7, full.top() + full.height() / 3);
    states.clear();
    // The pointer moves after this moment, however late xdotool gets to it.
    const qint64 movedBy = clock.elapsed();
    ASSERT_TRUE(
        platform::testing::detail::Run({"xdotool", "mousemove", std::to_string(rest.x()), std::to_string(rest.y())}));
    const double twips = 15 * m.DpiRatio;  // the pointer's twips, as the player window reads them
    const std::string restText = base::NumText(rest.x() * twips) + " " + base::NumText(rest.y() * twips);
    ASSERT_TRUE(SettleUntil([&] { return form.Text3.Text() == restText; })) << "no move report at " << restText;
    EXPECT_TRUE(SettleUntil([&] { return !states.empty() && states.back().text == "全屏模式"; }))
        << "no report while resting";
    const auto is = [](const char* text) { return [text](const State& s) { return s.text == text; }; };
    const auto shown = std::find_if(states.begin(), states.end(), is("显示工具栏"));
    ASSERT_NE(shown, states.end()) << "the move did not show the toolbar";
    const auto gone = std::find_if(shown, states.end(), is("全屏模式"));
    ASSERT_NE(gone, states.end()) << "the toolbar did not go";
    // The resting report comes a whole interval (500 ms) after the move at the earliest; load
    // only delays it. Counted from before the move, not from the move report, which load
    // delays as well (by 250 ms on a loaded machine).
    EXPECT_GE(gone->ms - movedBy, 400) << "the fresh move was taken for a resting pointer";
    EXPECT_FALSE(form.ExitCommand.Visible());
}

// The subtitles stand over the playing video in the maximised window and in full screen as in
// the normal one: white text along the video's bottom edge, the overlay as wide as the video
// (the screen in full screen), seen in the X server's own picture of the screen.
TEST_F(VideoScreen, TheSubtitlesStayOverTheVideoMaximisedAndInFullScreen) {
    app::MainForm& m = session->Form();
    m.CurrentBook = kCourse;
    m.LessonIndex = 1;
    m.ModeIndex = modes::ModeVideo;
    m.content.LoadData();
    video::VideoForm& form = m.audio.videoForm;
    player = env->Front().WindowOf(form);
    qt::FormWindow* bar = env->Front().WindowOf(m.Form15);
    ASSERT_TRUE(player && bar);
    const double twips = 15 * m.DpiRatio;
    auto subtitlesShown = [&](const char* state, QImage& shot) {
        SCOPED_TRACE(state);
        // The layouts' one-shot video set-up has run: what stands now stays.
        ASSERT_TRUE(SettleUntil([&] { return !m.loaderTimers.VideoSetupTimer().Enabled(); }));
        Settle(200);
        const bool shown = SettleUntil([&] {
            shot = ScreenPicture();
            return bar->isVisible() && WhitePixels(shot, bar->geometry()) > 50;
        });
        Save(shot, (std::string("qt-video-subtitles-") + state + ".png").c_str());
        EXPECT_TRUE(shown) << "no white subtitles over the video; the overlay "
                           << (bar->isVisible() ? "shown" : "hidden") << " at " << bar->geometry().x() << ","
                           << bar->geometry().y() << " " << bar->geometry().width() << "x" << bar->geometry().height()
                           << ", the player at " << player->geometry().x() << "," << player->geometry().y() << " "
                           << player->geometry().width() << "x" << player->geometry().height();
        EXPECT_EQ(m.Form15.Left(), form.Left());
        EXPECT_EQ(m.Form15.Top() + m.Form15.Height(), form.Top() + form.Height());
        EXPECT_EQ(m.Form15.Width(), form.Width());
    };
    QImage shot;
    ASSERT_TRUE(SettleUntil([&] { return player->windowHandle() && player->windowHandle()->isExposed(); }));
    subtitlesShown("normal", shot);
    // "□" clicked through the X server, as the learner maximises.
    qt::FormWindow* main = env->Front().WindowOf(m);
    const ui::Control& max = m.windowFrame.MaxCommand;
    const QPoint at = main->mapToGlobal(main->ClientPosition(max) +
                                        QPoint(main->PixelRect(max).width() / 2, main->PixelRect(max).height() / 2));
    if (!platform::testing::detail::Run(
            {"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"}))
        GTEST_SKIP() << "xdotool is not installed: no click through the X server";
    ASSERT_TRUE(SettleUntil([&] { return m.WindowsMode == "1" && player->geometry().width() > 0; }));
    subtitlesShown("maximised", shot);
    m.video.ToggleFullScreen();
    ASSERT_TRUE(SettleUntil([&] { return player->geometry().topLeft() == QPoint(0, 0); }));
    // The full-screen layout comes again once the video was put back over the video area.
    ASSERT_TRUE(SettleUntil([&] { return !m.loaderTimers.FullScreenTimer().Enabled(); }, 3000));
    subtitlesShown("full-screen", shot);
    EXPECT_EQ(m.Form15.Width(), QGuiApplication::primaryScreen()->geometry().width() * twips);
    m.video.ToggleFullScreen();
    ASSERT_TRUE(SettleUntil([&] { return player->geometry().topLeft() != QPoint(0, 0); }));
    subtitlesShown("maximised-again", shot);
}

}  // namespace video_window_test
}  // namespace qt_test
