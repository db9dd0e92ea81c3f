// Video mode's continuous playback on the virtual clock, on both engines: the sentence
// follows the player, the lesson end stops or goes on, and the toolbar's buttons.
#include <gtest/gtest.h>

#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "content/content_elements.h"
#include "content/menu_entries.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "support/study_window.h"
#include "video/video.h"
#include "video/video_back_controls.h"
#include "video/video_bar_controls.h"
#include "video/video_timer_controls.h"
#include "video/video_tool_controls.h"

namespace video {
namespace video_playback_test {

using testing_support::StudyWindow;

// Sentences play 0.2 to 1, 1.2 to 2 and 2.2 to 3 seconds; a second lesson waits.
class VideoPlayback : public testing::TestWithParam<bool> {
protected:
    // The order matters: playback is stopped, the engine is chosen before VoiceOpen, and the
    // position is set last, when sentence 1 is already current. Tests therefore start at 0.2
    // seconds, the start of that sentence.
    VideoPlayback() {
        w.OpenLessonText(testing_support::LessonText(2), 2);
        w.OpenLesson(3);
        w.StopPlayback();
        if (Backup()) {
            m.engine.Option3.SetValue(true);
            m.engine.Option4.SetValue(false);
            m.audio.PlayEngine = 1;
            m.audio.VoiceOpen();
        }
        // The follower needs no video course: the mode is set without the mode switch.
        m.ModeIndex = modes::ModeVideo;
        // Off unless a test ticks it, so the lesson end stops by default.
        m.form2.content.AutoNextLesson.SetChecked(false);
        Show(1);
        m.audio.VoiceSetPosition();
    }
    // The parameter is false for the default engine and true for the backup one.
    bool Backup() const { return GetParam(); }
    // Changes the sentence and its display only. Moving the player is a separate call,
    // VoiceSetPosition, which the constructor makes afterwards.
    void Show(int f) {
        m.CurrentSentence = f;
        m.presenter.ShowCurrentSen();
    }
    // The backup control counts in milliseconds and the default player in seconds, so 2500 and 2.5
    // are the same place.
    double Seconds() const {
        return Backup() ? m.audio.MMControl2->Position() / 1000.0 : m.audio.LessonMediaPlayer()->CurrentPosition();
    }
    // Asks for both halves, so two visible buttons or two hidden ones do not pass.
    bool PlayButtonShown() const {
        return m.videoBar.VideoReadCommand.Visible() && !m.videoBar.VideoPauseCommand.Visible();
    }

    // Must stay ahead of m, which is bound to a member of it.
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_P(VideoPlayback, EveryToolbarButtonShowsAFaceWhollyInsideTheToolbar) {
    for (const ui::Button* b :
         {&m.videoBar.VideoBegainCommand, &m.videoBack.VideoBackCommand, &m.videoBar.VideoReadCommand,
          &m.videoBar.VideoPauseCommand, &m.videoTools.VideoNextCommand, &m.videoTools.VideoPlayCommand}) {
        SCOPED_TRACE(b->Name());
        // The edges checked below are measured within the container, so they mean something only
        // if the toolbar is that container.
        EXPECT_EQ(b->Container(), &m.videoBar.Picture4);
        // Either a caption or a picture will do as a face; having neither fails.
        EXPECT_FALSE(b->Caption().empty() && b->Picture().empty());
        EXPECT_LE(b->Top() + b->Height(), m.videoBar.Picture4.Height()) << "cut off by the toolbar";
        EXPECT_LE(b->Left() + b->Width(), m.videoBar.Picture4.Width()) << "cut off by the toolbar";
    }
    EXPECT_EQ(m.videoBar.VideoBegainCommand.Caption(), "■");  // the face the end-of-lesson tip names
}

TEST_P(VideoPlayback, TheSentenceFollowsThePlayerAndTheLessonEndStops) {
    m.video.VideoReadCommand_Click();
    // Playing is required of the default engine only.
    EXPECT_TRUE(w.Playing() || Backup());
    // Two timers share the work: VideoTimer follows continuous playback and ReadTimer ends a
    // single sentence. Only one of them may run at a time.
    EXPECT_TRUE(m.videoTimer.VideoTimer.Enabled());
    EXPECT_FALSE(m.audioTimers.ReadTimer.Enabled());
    EXPECT_TRUE(m.videoBar.VideoPauseCommand.Visible());
    // Playback starts at 0.2, so 780 ms reaches 0.98, just short of the first end at 1.
    w.d.Advance(780);  // at 0.98 s
    EXPECT_EQ(m.CurrentSentence, 1);
    // Now at 1.03. Sentence 2 is current although its sound starts at 1.2, because the change
    // comes at the end of sentence 1.
    w.d.Advance(50);  // past 1 s
    EXPECT_EQ(m.CurrentSentence, 2);
    w.d.Advance(1000);  // past 2 s
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_TRUE(m.videoTimer.VideoTimer.Enabled()) << "no pause at a sentence end";
    // 2830 ms in all, which is 3.03 and past the end at 3.
    w.d.Advance(1000);  // past the last sentence's end
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_FALSE(m.videoTimer.VideoTimer.Enabled());
    EXPECT_TRUE(PlayButtonShown());
    EXPECT_EQ(m.LessonIndex, 1);
    const double stoppedAt = Seconds();
    w.d.Advance(500);
    EXPECT_DOUBLE_EQ(Seconds(), stoppedAt) << "paused";
    // Play on after the end starts the lesson again at sentence 1.
    m.videoBar.VideoReadCommand.Click();
    EXPECT_EQ(m.CurrentSentence, 1);
    // Back at the start of sentence 1, so playing on after the end seeks, unlike playing on after
    // a pause.
    EXPECT_NEAR(Seconds(), 0.2, 1e-9);
    EXPECT_TRUE(m.videoTimer.VideoTimer.Enabled());
}

TEST_P(VideoPlayback, WithAutomaticLessonChangeTheNextLessonPlaysOn) {
    m.form2.content.AutoNextLesson.SetChecked(true);
    m.video.VideoReadCommand_Click();
    // 0.2 + 2.9 is 3.1, past the last end at 3, in a single advance.
    w.d.Advance(2900);
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_TRUE(m.videoTimer.VideoTimer.Enabled());
    EXPECT_TRUE(m.videoBar.VideoPauseCommand.Visible());
}

TEST_P(VideoPlayback, PauseAndPlayOnContinueWhereItStood) {
    m.video.VideoReadCommand_Click();
    w.d.Advance(500);
    m.videoBar.VideoPauseCommand.Click();
    EXPECT_TRUE(PlayButtonShown());
    EXPECT_FALSE(m.videoTimer.VideoTimer.Enabled());
    // Read while paused. The equality below then covers both the 300 ms of waiting and the click
    // on play.
    const double at = Seconds();
    w.d.Advance(300);
    m.videoBar.VideoReadCommand.Click();
    EXPECT_DOUBLE_EQ(Seconds(), at) << "no seek";
    EXPECT_EQ(m.CurrentSentence, 1);
}

TEST_P(VideoPlayback, AJumpForwardIsCaughtUpOneSentenceATick) {
    m.video.VideoReadCommand_Click();
    // From sentence 1 both branches jump to 2.5 seconds, past the ends at 1 and 2. Two steps are
    // due, and each 10 ms advance makes one.
    if (Backup()) {
        m.audio.MMControl2->SetFrom(2500);
        m.audio.MMControl2->Command("play");
    } else {
        m.audio.LessonMediaPlayer()->SetCurrentPosition(2.5);
    }
    w.d.Advance(10);
    EXPECT_EQ(m.CurrentSentence, 2);
    w.d.Advance(10);
    EXPECT_EQ(m.CurrentSentence, 3);
}

TEST_P(VideoPlayback, TheSingleSentenceButtonsHandOverToTheSentencePath) {
    m.video.VideoReadCommand_Click();
    // First: paused at sentence 1.
    Show(2);
    // Sentence 2 was shown just before, so going back to 1 is a visible change.
    m.videoBar.VideoBegainCommand.Click();
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_TRUE(PlayButtonShown());
    EXPECT_FALSE(m.videoTimer.VideoTimer.Enabled());
    // Previous on sentence 1 plays nothing and keeps the play button.
    m.videoBack.VideoBackCommand.Click();
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_TRUE(PlayButtonShown());
    // Next plays the next sentence once, the watcher ending it.
    m.videoTools.VideoNextCommand.Click();
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_TRUE(m.audioTimers.ReadTimer.Enabled());
    EXPECT_FALSE(m.videoTimer.VideoTimer.Enabled());
    // At the last sentence: sentence 1 without automatic lesson change, else the next lesson.
    Show(3);
    m.videoTools.VideoNextCommand.Click();
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(m.LessonIndex, 1);
    Show(3);
    m.form2.content.AutoNextLesson.SetChecked(true);
    m.videoTools.VideoNextCommand.Click();
    EXPECT_EQ(m.LessonIndex, 2);
}

TEST_P(VideoPlayback, ReplayAndTheLastSentenceTip) {
    m.video.VideoReadCommand_Click();
    // Pressed during continuous playback, so the timers must change over.
    m.videoTools.VideoPlayCommand.Click();
    EXPECT_FALSE(m.videoTimer.VideoTimer.Enabled());
    EXPECT_TRUE(m.audioTimers.ReadTimer.Enabled());
    // A replay starts the read count again from 0.
    EXPECT_EQ(m.CurrentReadCount, 0);
    // Hidden by hand, so the two checks that follow depend on the mouse moves alone.
    m.contentElements.NextLessonTip().SetVisible(false);
    m.videoTools.VideoNextCommand.MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(m.contentElements.NextLessonTip().Visible()) << "not at the last sentence";
    Show(3);
    m.videoTools.VideoNextCommand.MouseMove(0, 0, 10, 10);
    EXPECT_TRUE(m.contentElements.NextLessonTip().Visible());
    // The tip's hide timer has to run once the tip is up, or nothing would take the tip away.
    EXPECT_TRUE(m.loaderTimers.TipHideTimer().Enabled());
}

TEST_P(VideoPlayback, TheSpeedMenuOnlyForTheRightButtonOnTheDefaultEngine) {
    const std::size_t before = w.fx.env.services.popups.size();
    // Button 1 is the left one and 2 the right. Both are pressed before the count is taken: the
    // default engine adds one popup for the two presses, the backup engine none.
    m.videoTools.VideoPlayCommand.MouseDown(1, 0, 0, 0);
    m.videoTools.VideoPlayCommand.MouseDown(2, 0, 0, 0);
    EXPECT_EQ(w.fx.env.services.popups.size(), before + (Backup() ? 0 : 1));
}

// Sentences of 0 to 2, 2 to 5 and 5 to 6.5 seconds: f moves just past each end, and the
// lesson ends only past the last, into the next lesson only when that is ticked.
TEST_P(VideoPlayback, UnevenSentencesFollowAndTheLessonEndsPastTheLast) {
    // The two numbers after each translation are the start and end in seconds. Each end is also
    // the next start, so there is no gap to hide a late change.
    const std::string lesson = "*^A$a$$$$$^#甲#0#2#####*^B$b$$$$$^#乙#2#5#####*^C$c$$$$$^#丙#5#6.5#####*";
    for (bool autoNext : {false, true}) {
        SCOPED_TRACE(autoNext ? "next lesson ticked" : "next lesson not ticked");
        // Opened again in each pass, because the pass before has played the lesson to its end.
        w.OpenLessonText(lesson, 1);
        w.StopPlayback();
        m.ModeIndex = modes::ModeVideo;
        m.form2.content.AutoNextLesson.SetChecked(autoNext);
        Show(1);
        m.audio.VoiceSetPosition();
        m.video.VideoReadCommand_Click();
        // Times count from the start of play, which is position 0 here. Each pair lies 10 ms
        // either side of an end, as 1990 and 2010 around 2 seconds.
        const struct { int atMs, f; } steps[] = {{1990, 1}, {2010, 2}, {4990, 2}, {5010, 3}, {6490, 3}};
        int now = 0;
        for (const auto& s : steps) {
            // Advance takes a span while the table holds absolute times: from 2010 to 4990 it
            // moves 2980.
            w.d.Advance(s.atMs - now);
            now = s.atMs;
            EXPECT_EQ(m.CurrentSentence, s.f) << "at " << s.atMs << " ms";
            EXPECT_EQ(m.LessonIndex, 1) << "at " << s.atMs << " ms";
            EXPECT_TRUE(m.videoTimer.VideoTimer.Enabled());
        }
        // The last 30 ms, from 6490 to 6520, cross the end at 6.5 seconds.
        w.d.Advance(6520 - now);
        EXPECT_EQ(m.LessonIndex, autoNext ? 2 : 1);
        EXPECT_EQ(m.videoTimer.VideoTimer.Enabled(), autoNext);
        EXPECT_EQ(PlayButtonShown(), !autoNext);
        if (autoNext) {
            EXPECT_EQ(m.CurrentSentence, 1);
        }
    }
}

// Runs each test once per engine and names the runs, so a failure tells which engine it came from.
INSTANTIATE_TEST_SUITE_P(BothEngines, VideoPlayback, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Backup" : "Default"; });

}  // namespace video_playback_test
}  // namespace video
