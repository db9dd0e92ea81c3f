// The sentence loop on the virtual clock: plays from StretchStart, pauses just after StretchEnd, repeats by
// the mode's read count with the mode's pause, then hands over.
#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "audio/ab_repeat_controls.h"
#include "audio/audio.h"
#include "audio/playback_rules.h"
#include "audio/voice_windows.h"
#include "audio_fixture.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "reading/face.h"

namespace audio::loop_tests {
namespace sentence_loop_test {

// Drives the sentence loop through its real entry points and checks it against recorded play and
// pause events. A test opens a sentence with OpenSentence, sets the mode, read count and interval,
// starts SenPlaySound or the play button, then moves the virtual clock on by hand. ReadTimer
// watches for the sentence end in 10 ms ticks, Timer3 holds the wait before a repeat, and
// CurrentReadCount counts finished plays. Form16 being loaded is the sign that the Chinese voice
// has taken over. events_ gathers over a whole test, so the looping tests that index into it clear
// it before each case.
class SentenceLoop : public AudioFixture {
protected:
    // Sentence study, read count 3, "1秒" between plays, Chinese reading as given.
    void SentenceStudy(bool chinese) {
        m().ModeIndex = modes::ModeSen;
        m().modes.SenReadCount = 3;
        m().reading.PlayMode = 1;
        // TM14 is a text flag: "1" turns Chinese reading on and "0" turns it off.
        m().audio.TM14 = chinese ? "1" : "0";
        m().audio.IntervalMenu_Click(modes::ModeSen, 1);  // "1秒"
    }
};

TEST_F(SentenceLoop, DefaultEngineThreePlaysOneSecondApartThenChineseVoice) {
    OpenSentence(1.0, 2.5);
    SentenceStudy(/*chinese=*/true);
    const std::int64_t t0 = env_.NowMs();
    m().audio.SenPlaySound();
    // Each play takes 1500 ms plus the tick that notices the end, so three plays and two pauses
    // take 3 * 1510 + 2 * 1000 = 6530 ms. The rest of the 10000 ms would expose a fourth play.
    env_.Advance(10000);

    const auto plays = Plays(), pauses = Pauses();
    ASSERT_EQ(plays.size(), 3u);
    ASSERT_EQ(pauses.size(), 3u);
    EXPECT_EQ(plays[0].atMs, t0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(plays[i].position, 1.0);  // every play starts at StretchStart
        EXPECT_GT(pauses[i].position, 2.5);
        EXPECT_LE(pauses[i].position, 2.5 + 0.010 + 1e-9);  // within one watcher tick
        if (i > 0) {
            // The pause is measured from the moment the player stops, not from StretchEnd, so the
            // watcher's late tick does not shorten it.
            EXPECT_EQ(plays[i].atMs - pauses[i - 1].atMs, 1000);
        }
    }
    EXPECT_EQ(m().CurrentReadCount, 3);
    EXPECT_FALSE(m().audioTimers.ReadTimer.Enabled());
    EXPECT_FALSE(m().audioTimers.Timer3.Enabled());
    // The hand-over: with Chinese reading on, the Chinese voice takes the sentence.
    EXPECT_TRUE(m().audio.Form16.IsLoaded());
}

TEST_F(SentenceLoop, WithoutChineseReadingNothingPlaysAfterTheLastRepeat) {
    OpenSentence(1.0, 2.5);
    SentenceStudy(/*chinese=*/false);
    m().audio.SenPlaySound();
    env_.Advance(20000);
    EXPECT_EQ(Plays().size(), 3u);
    EXPECT_EQ(m().CurrentReadCount, 3);
    EXPECT_FALSE(m().audio.Form16.IsLoaded());
}

TEST_F(SentenceLoop, BackupEngineSameLoopInMilliseconds) {
    OpenSentence(1.0, 2.5, /*backup=*/true);
    SentenceStudy(/*chinese=*/true);
    // The same 1.0 and 2.5 seconds are held in milliseconds on the backup engine, and a MediaTime
    // carries its engine along with the value.
    EXPECT_EQ(m().StretchStart, (MediaTime{1000, PlayEngine::Backup}));
    EXPECT_EQ(m().StretchEnd, (MediaTime{2500, PlayEngine::Backup}));
    m().audio.SenPlaySound();
    // SenPlaySound has already started the first play before PollBackup begins, so that play is
    // entered by hand. The three plays counted below include it.
    events_.push_back({env_.NowMs(), true, double(m().audio.MMControl2->Position())});
    PollBackup(8000);

    const auto plays = Plays(), pauses = Pauses();
    ASSERT_EQ(plays.size(), 3u);
    ASSERT_EQ(pauses.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(pauses[i].position, 2500);
        EXPECT_LE(pauses[i].position, 2510);
        if (i > 0) {
            EXPECT_NEAR(plays[i].atMs - pauses[i - 1].atMs, 1000, 1);
        }
    }
    EXPECT_EQ(m().CurrentReadCount, 3);
    EXPECT_TRUE(m().audio.Form16.IsLoaded());
}

TEST_F(SentenceLoop, SentenceLengthPausesAgainstShortAndLongSentences) {
    struct Case {
        int item;
        double seconds;
        std::int64_t pauseMs;
    };
    // Items 9 to 13 wait 0.5, 1, 1.5, 2 and 3 times the sentence length, but a length counts for
    // 20 s at most. For 4 s, item 9 gives 0.5 * 4 = 2 s; for 30 s it gives 0.5 * 20 = 10 s rather
    // than 15 s.
    const Case cases[] = {
        {9, 4, 2000},   {10, 4, 4000},   {11, 4, 6000},   {12, 4, 8000},   {13, 4, 12000},
        {9, 30, 10000}, {10, 30, 20000}, {11, 30, 30000}, {12, 30, 40000}, {13, 30, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << ", " << c.seconds << " s");
        // Without this, plays[0] and pauses[0] would still be those of the previous case.
        events_.clear();
        OpenSentence(2.0, 2.0 + c.seconds);
        m().ModeIndex = modes::ModeWriteWord;
        m().modes.WriteReadCount = 2;
        m().audio.TM14 = "0";
        m().audio.IntervalMenu_Click(modes::ModeWriteWord, c.item);
        EXPECT_EQ(m().modes.Timer4Interval, kIntervalItems[c.item].code);
        m().audio.SenPlaySound();
        // Room for two plays, the one pause between them and a second to spare: item 9 with 4 s
        // gets 8000 + 2000 + 1000 = 11000 ms.
        env_.Advance(static_cast<std::int64_t>(c.seconds * 2000) + c.pauseMs + 1000);
        const auto plays = Plays(), pauses = Pauses();
        ASSERT_EQ(plays.size(), 2u);
        EXPECT_EQ(plays[1].atMs - pauses[0].atMs, c.pauseMs);
    }
}

TEST_F(SentenceLoop, TheEndOfTheRecordingEndsASentenceThePlayerCannotFinish) {
    struct Case {
        const char* name;
        double fileSeconds;
        double start, end;
    };
    const Case cases[] = {
        {"a last sentence ending past the end of its recording", 7200.07, 7199, 7200.3},
        {"a sentence wholly past the end of its recording", 7200.07, 7201, 7202},
        {"a recording that opens but cannot be moved through", 0, 1.0, 2.5},
    };
    for (const bool backup : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (backup ? ", backup engine" : ", default engine"));
            // The case before has left Form16 loaded, which would let the hand-over check at the
            // end pass without any hand-over.
            if (m().audio.Form16.IsLoaded()) m().audio.Form16.Unload();
            handles().media->SetLength(kLesson, c.fileSeconds);
            OpenSentence(c.start, c.end, backup);
            SentenceStudy(/*chinese=*/true);  // three plays one second apart, then the Chinese voice
            // The part of the sentence that lies inside the recording, in milliseconds. For 7199
            // to 7200.3 in a file of 7200.07 s that is about 1070; the other two cases clamp both
            // ends to the same point and give 0.
            const auto heard = [&] {
                const double from = std::min(c.start, c.fileSeconds), to = std::min(c.end, c.fileSeconds);
                return static_cast<std::int64_t>((to - from) * 1000);
            }();
            m().audio.SenPlaySound();
            env_.Advance(heard + 100);
            EXPECT_EQ(m().CurrentReadCount, 1) << "the end of the recording ended the first play";
            EXPECT_FALSE(m().audioTimers.ReadTimer.Enabled());
            // The clock now stands at heard + 1000. The play ended no earlier than heard and was
            // noticed a tick later, so the one second pause is still just running; a loop that
            // skipped it would have counted further plays by now.
            env_.Advance(900);
            EXPECT_EQ(m().CurrentReadCount, 1) << "the pause before the repeat still holds";
            // Two more rounds of play and pause, with 100 ms of slack in each for the watcher's
            // ticks.
            env_.Advance(2 * (heard + 1100));
            EXPECT_EQ(m().CurrentReadCount, 3);
            EXPECT_TRUE(m().audio.Form16.IsLoaded()) << "the sentence was handed over after its last play";
            EXPECT_FALSE(m().audioTimers.Timer3.Enabled());
        }
    }
}

TEST_F(SentenceLoop, UntimedSentenceRepeatsWithAtLeastTenMilliseconds) {
    // Both times 0: the length is 0, so a length-based pause has nothing to multiply.
    OpenSentence(0, 0);
    m().ModeIndex = modes::ModeSen;
    m().modes.SenReadCount = 3;
    m().audio.IntervalMenu_Click(modes::ModeSen, 13);  // "3.0句长"
    // Three times a length of 0 is 0 ms, so the interval has to be raised to the smallest one a
    // timer may have.
    EXPECT_GE(m().audioTimers.Timer3.Interval(), kMinTimerIntervalMs);
    m().audio.SenPlaySound();
    env_.Advance(1000);
    const auto plays = Plays(), pauses = Pauses();
    ASSERT_EQ(plays.size(), 3u);
    for (std::size_t i = 1; i < plays.size(); ++i) EXPECT_GE(plays[i].atMs - pauses[i - 1].atMs, 10);
    EXPECT_EQ(m().CurrentReadCount, 3);
}

TEST_F(SentenceLoop, GarbledEndStopsAtTheFirstTick) {
    OpenSentence(3.0, 1.0);  // end before start
    m().ModeIndex = modes::ModeSen;
    m().modes.SenReadCount = 1;
    m().audio.SenPlaySound();
    env_.Advance(100);
    ASSERT_EQ(Pauses().size(), 1u);
    // The position is already past the end when play starts, so the first 10 ms tick stops it.
    EXPECT_EQ(Pauses()[0].atMs - Plays()[0].atMs, 10);
    // Every ordered comparison with NaN is false, so a bare test for "position past the end" would
    // never come true and the play would run on.
    m().StretchEnd.value = std::nan("");  // an end that is no number
    m().reading.SenPlayCommand_Click();
    env_.Advance(100);
    ASSERT_EQ(Pauses().size(), 2u);
    EXPECT_EQ(Pauses()[1].atMs - Plays()[1].atMs, 10);
}

TEST_F(SentenceLoop, ReadCountZeroInEveryModeOfTheEntryTable) {
    for (int modeIndex = modes::ModeAll; modeIndex <= modes::ModeMini; ++modeIndex) {
        SCOPED_TRACE(modeIndex);
        events_.clear();
        OpenSentence(1.0, 2.5);
        // readCount gives null for a mode that has no count. Every count is set to 0, not just
        // that of the mode under test, so no other mode's count can cause a play.
        for (const modes::ModeRow& row : modes::Rows())
            if (double* count = row.readCount(m())) *count = 0;
        m().ModeIndex = modeIndex;
        // Both timers are armed first so that finding them off afterwards proves that SenPlaySound
        // cancelled them.
        m().audioTimers.Timer3.SetEnabled(true);  // a pending repeat of an earlier sentence
        m().loaderTimers.RecordWordTimer().SetEnabled(true);
        m().audio.SenPlaySound();
        // Text and video modes start a play even though every count is 0; in the other modes
        // SenPlaySound starts nothing.
        const bool plays = modeIndex == modes::ModeText || modeIndex == modes::ModeVideo;
        EXPECT_EQ(m().audio.LessonMediaPlayer()->GetPlayState() == platform::PlayState::Playing, plays);
        EXPECT_EQ(m().audioTimers.ReadTimer.Enabled(), plays);
        EXPECT_FALSE(m().audioTimers.Timer3.Enabled());  // pending repeats are cancelled all the same
        EXPECT_FALSE(m().loaderTimers.RecordWordTimer().Enabled());
        EXPECT_EQ(m().CurrentReadCount, 0);
        // Text and video modes leave a play and its watcher running, which must not reach into the
        // next mode's pass.
        m().audio.VoicePause();
        m().audioTimers.ReadTimer.SetEnabled(false);
    }
}

TEST_F(SentenceLoop, ReadCountZeroPlaysOnceWhenTheLearnerAsks) {
    OpenSentence(1.0, 2.5);
    m().ModeIndex = modes::ModeSen;
    m().modes.SenReadCount = 0;
    m().audio.SenPlaySound();
    env_.Advance(3000);
    EXPECT_TRUE(Plays().empty());
    // The automatic start has respected the count of 0; the button still gives one play, and the
    // 10 s after it show that no repeat follows.
    m().reading.SenPlayCommand_Click();
    env_.Advance(10000);
    EXPECT_EQ(Plays().size(), 1u);
    EXPECT_EQ(m().CurrentReadCount, 1);
}

TEST_F(SentenceLoop, PauseDuringTheIntervalCancelsTheNextPlay) {
    OpenSentence(1.0, 2.5);
    m().ModeIndex = modes::ModeSen;
    m().modes.SenReadCount = 3;
    m().audio.IntervalMenu_Click(modes::ModeSen, 2);  // "2秒"
    m().audio.SenPlaySound();
    env_.Advance(2000);  // ended at 1510, waiting
    // The repeat was due at 1510 + 2000 = 3510 ms and the clock stands at 2000, so the pause falls
    // inside the wait. The next 10 s run well past the due time.
    m().audio.VoicePause();
    env_.Advance(10000);
    EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(SentenceLoop, Timer19CuesAtTheStartWithoutPlayingOn) {
    OpenSentence(4.0, 6.0);
    // The player is put away from the sentence, so that finding it at 4.0 later can only come from
    // the cue.
    m().audio.LessonMediaPlayer()->SetCurrentPosition(9.0);
    m().ModeIndex = modes::ModeCurrentWord;
    m().loaderTimers.Timer19.SetEnabled(true);
    env_.Advance(50);
    EXPECT_FALSE(m().loaderTimers.Timer19.Enabled());
    EXPECT_FALSE(m().audioTimers.ReadTimer.Enabled());
    // Long enough to play the whole two seconds of the sentence, so an unmoved position shows that
    // nothing ran after the cue.
    env_.Advance(5000);
    platform::MediaPlayer* p = m().audio.LessonMediaPlayer();
    EXPECT_NE(p->GetPlayState(), platform::PlayState::Playing);
    EXPECT_DOUBLE_EQ(p->CurrentPosition(), 4.0);
    EXPECT_EQ(m().CurrentReadCount, 0);
    EXPECT_FALSE(m().audioTimers.Timer3.Enabled());
}

TEST_F(SentenceLoop, Timer11PausesOneSecondAfterOpening) {
    OpenSentence(1.0, 9.0);
    m().ModeIndex = modes::ModeCurrentWord;
    m().audio.LessonMediaPlayer()->Play();
    m().loaderTimers.Timer11.SetEnabled(true);
    env_.Advance(999);
    EXPECT_EQ(m().audio.LessonMediaPlayer()->GetPlayState(), platform::PlayState::Playing);
    env_.Advance(1);
    EXPECT_EQ(m().audio.LessonMediaPlayer()->GetPlayState(), platform::PlayState::Paused);
}

TEST_F(SentenceLoop, TranslationPracticeReadsChineseAfterEveryPlay) {
    OpenSentence(1.0, 2.0);
    m().ModeIndex = modes::ModeText;
    m().audio.TM14 = "0";
    m().audio.SenPlaySound();
    // The one second play is over at about 1010 ms. Form16 loads although TM14 is "0", which in
    // sentence study keeps the Chinese voice away.
    env_.Advance(1100);
    EXPECT_EQ(Plays().size(), 1u);
    EXPECT_TRUE(m().audio.Form16.IsLoaded());
}

TEST_F(SentenceLoop, PlayAndPauseSetTheABButtonAndTheReadingClock) {
    OpenSentence(1.0, 2.0);
    m().audio.VoicePlay();
    EXPECT_EQ(m().abRepeat.ABReadCommand.ForeColor(), 0);
    EXPECT_TRUE(m().loaderTimers.SpokenClockTimer().Enabled());
    // This caption means that A is chosen and B is not. A pause drops such a half-made loop and
    // puts "A-B" back.
    m().abRepeat.ABReadCommand.SetCaption("结束点");
    m().audio.VoicePause();
    // The colour packs red, green and blue into one number, lowest byte first; 10 in each gives
    // 657930, a near black that still differs from the 0 of playing.
    EXPECT_EQ(m().abRepeat.ABReadCommand.ForeColor(), 10 + 256 * 10 + 65536 * 10);
    EXPECT_EQ(m().abRepeat.ABReadCommand.Caption(), "A-B");
    EXPECT_FALSE(m().loaderTimers.SpokenClockTimer().Enabled());
    // With a loop set, the button keeps its look.
    m().abRepeat.ABReadCommand.SetCaption("重置");
    m().abRepeat.ABReadCommand.SetForeColor(0);
    m().audio.VoicePause();
    EXPECT_EQ(m().abRepeat.ABReadCommand.Caption(), "重置");
    EXPECT_EQ(m().abRepeat.ABReadCommand.ForeColor(), 0);
}

}  // namespace sentence_loop_test
}  // namespace audio::loop_tests
