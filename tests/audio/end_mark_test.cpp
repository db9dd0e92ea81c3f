// The end mark on the virtual clock: every play of a sentence under the watcher gives the
// lesson player a mark just past StretchEnd, where the player pauses itself and the watcher finds it.
#include <optional>

#include "app/controls/audio_timers.h"
#include "audio/audio.h"
#include "audio_fixture.h"
#include "modes/face.h"
#include "reading/face.h"

namespace audio::loop_tests {
namespace end_mark_test {

// Plays short sentences and compares the player's end mark, the place of its pauses and the count
// of finished reads. A test opens a sentence, sets up sentence study, starts a play and advances
// the clock; the player pauses itself at the mark, and the watcher on ReadTimer then counts the
// read and lets the repeat follow. SenPlaySound sets the mark together with the play, while the
// learner's replay gets it at the watcher's first look. On the default engine the mark lies this
// many seconds past StretchEnd; the backup engine counts in whole milliseconds.
constexpr double kMicrosecond = 1e-6;

class EndMark : public AudioFixture {
protected:
    // Dereferences the player without a check, so the sentence has to be opened on the default
    // engine first.
    platform::MediaPlayer& Player() { return *m().audio.LessonMediaPlayer(); }

    // Sentence study with the given read count, "1秒" between plays, no Chinese reading.
    void SentenceStudy(int readCount) {
        m().ModeIndex = modes::ModeSen;
        m().modes.SenReadCount = readCount;
        m().reading.PlayMode = 0;
        m().audio.TM14 = "0";
        m().audio.IntervalMenu_Click(modes::ModeSen, 1);
    }

    // Each pause of the default lesson player: whether it paused itself at its mark, the
    // mark, where it stood.
    struct Stop {
        std::int64_t atMs;
        bool atMark;
        std::optional<double> mark;
        double position;
    };
    // Wraps the handler that OpenSentence installed through Watch and calls it first, so events_
    // goes on being filled. It has to come after OpenSentence: before it there is no handler to
    // wrap, and a later OpenSentence puts its own in place of this one.
    void WatchStops() {
        platform::MediaPlayer& p = Player();
        auto recorded = p.PlayStateChange;
        p.PlayStateChange = [this, recorded, &p](platform::PlayState s) {
            recorded(s);
            if (s == platform::PlayState::Paused)
                stops_.push_back({env_.NowMs(), p.EndMarkReached(), p.EndMark(), p.CurrentPosition()});
        };
    }
    std::vector<Stop> stops_;
};

TEST_F(EndMark, EveryPlayOfTheSentencePausesAtItsMarkJustPastS2) {
    OpenSentence(1.0, 2.5);
    WatchStops();
    SentenceStudy(3);
    m().audio.SenPlaySound();
    EXPECT_EQ(Player().EndMark(), std::optional<double>(2.5 + kMicrosecond)) << "set with the play";
    // Three plays of 1500 ms and two intervals of 1000 ms take 6500 ms, so 10000 leaves room for a
    // fourth play to show itself if the read count were not kept.
    env_.Advance(10000);

    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 3u);
    ASSERT_EQ(stops_.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(stops_[i].atMark) << "the player paused itself, not the watcher";
        EXPECT_EQ(stops_[i].mark, std::optional<double>(2.5 + kMicrosecond));
        EXPECT_DOUBLE_EQ(stops_[i].position, 2.5 + kMicrosecond);
        // The mark is 1.500001 s after the start, yet the pause is noted at 1500 ms: the extra
        // microsecond must not cost another millisecond of the clock.
        EXPECT_EQ(stops_[i].atMs - plays[i].atMs, 1500) << "on the millisecond of the end";
        if (i > 0) {
            EXPECT_EQ(plays[i].atMs - stops_[i - 1].atMs, 1000) << "the interval runs from the end";
        }
    }
    EXPECT_EQ(m().CurrentReadCount, 3);
    EXPECT_FALSE(m().audioTimers.ReadTimer.Enabled());
}

TEST_F(EndMark, TheLearnersReplayIsMarkedAtTheWatchersFirstLook) {
    OpenSentence(1.0, 2.5);
    SentenceStudy(1);
    m().reading.SenPlayCommand_Click();
    EXPECT_EQ(Player().EndMark(), std::nullopt) << "the play itself carries none";
    // Ten milliseconds is one tick of the watcher, enough for its first look.
    env_.Advance(10);
    EXPECT_EQ(Player().EndMark(), std::optional<double>(2.5 + kMicrosecond));
    env_.Advance(2000);
    EXPECT_TRUE(Player().EndMarkReached());
    EXPECT_EQ(m().CurrentReadCount, 1);
}

TEST_F(EndMark, BackupEngineMarksTheNextWholeMillisecond) {
    struct Case {
        double endSeconds;
        std::int64_t markMs;
    };
    // The mark is the first whole millisecond after the end: 2500 gives 2501, and 2345.6 gives
    // 2346. An end that already is a whole millisecond still moves on by one, so the mark always
    // lies past it.
    for (const Case c : {Case{2.5, 2501}, Case{2.3456, 2346}}) {
        SCOPED_TRACE(c.endSeconds);
        OpenSentence(1.0, c.endSeconds, /*backup=*/true);
        SentenceStudy(1);
        // The second case runs on the same window, where the first has left the count at 1.
        m().CurrentReadCount = 0;
        m().audio.SenPlaySound();
        platform::MultimediaControl& mm = *m().audio.MMControl2;
        EXPECT_EQ(mm.EndMark(), std::optional<std::int64_t>(c.markMs));
        // Runs for the sentence and 20 ms more, 1520 ms in the first case, so that the watcher has
        // had a tick after the mark.
        env_.Advance(static_cast<std::int64_t>((c.endSeconds - 1.0) * 1000) + 20);
        EXPECT_EQ(m().CurrentReadCount, 1);
        EXPECT_EQ(mm.Position(), c.markMs);
        EXPECT_EQ(mm.Mode(), platform::MultimediaMode::Stopped) << "the watcher's stop";
    }
}

TEST_F(EndMark, ASeekToAnotherSentenceAndStopClearTheMarkAndTheNextPlayMarksItsOwnEnd) {
    OpenSentence(1.0, 2.5);
    WatchStops();
    SentenceStudy(1);
    m().audio.SenPlaySound();
    env_.Advance(500);
    m().StretchStart = {4.0, PlayEngine::Default};
    m().StretchEnd = {5.0, PlayEngine::Default};
    // Both ends are replaced before the seek. The old mark of 2.500001 must go with it, since it
    // lies before the new start at 4.0.
    m().audio.VoiceSetPosition();
    EXPECT_EQ(Player().EndMark(), std::nullopt) << "the seek to the next sentence";
    m().audio.SenPlaySound();
    EXPECT_EQ(Player().EndMark(), std::optional<double>(5.0 + kMicrosecond));
    env_.Advance(1500);
    // The play that the seek broke off leaves no pause of its own, so the single stop is the one
    // at the second sentence's end.
    ASSERT_EQ(stops_.size(), 1u);
    EXPECT_TRUE(stops_[0].atMark);
    EXPECT_DOUBLE_EQ(stops_[0].position, 5.0 + kMicrosecond);
    EXPECT_EQ(m().CurrentReadCount, 1);

    m().reading.SenPlayCommand_Click();
    env_.Advance(10);
    EXPECT_EQ(Player().EndMark(), std::optional<double>(5.0 + kMicrosecond));
    Player().Stop();
    EXPECT_EQ(Player().EndMark(), std::nullopt);
}

TEST_F(EndMark, APlayTheWatcherDoesNotEndCarriesNoMark) {
    // As video playing on after a sentence of the lesson was paused halfway.
    OpenSentence(1.0, 2.5);
    SentenceStudy(1);
    m().audio.SenPlaySound();
    env_.Advance(500);
    m().audio.VoicePause();
    // With ReadTimer off nobody would find the player paused at a mark, so the play must run on:
    // 1.0 + 0.5 + 3.0 = 4.5, well past the end at 2.5.
    m().audioTimers.ReadTimer.SetEnabled(false);
    m().audio.VoicePlay();
    EXPECT_EQ(Player().EndMark(), std::nullopt);
    env_.Advance(3000);
    EXPECT_EQ(Player().GetPlayState(), platform::PlayState::Playing);
    EXPECT_DOUBLE_EQ(Player().CurrentPosition(), 4.5);
}

TEST_F(EndMark, TheMarkFollowsAnEndMovedLaterDuringThePlay) {
    // The A-B repeat's third press puts back the sentence's own, later end while playing.
    OpenSentence(1.0, 2.0);
    WatchStops();
    SentenceStudy(1);
    m().audio.SenPlaySound();
    env_.Advance(500);
    // The player stands at 1.5 here and still carries the mark for 2.0. A single stop at the new
    // end shows that the old mark was replaced in time.
    m().StretchEnd = {3.0, PlayEngine::Default};
    env_.Advance(3000);
    ASSERT_EQ(stops_.size(), 1u);
    EXPECT_DOUBLE_EQ(stops_[0].position, 3.0 + kMicrosecond) << "the play went on to the new end";
    EXPECT_EQ(m().CurrentReadCount, 1);
}

TEST_F(EndMark, AnEndMovedLaterJustAfterThePlayerStoppedStillEndsThePlay) {
    // Stopped at the mark a few milliseconds before the watcher looks, when StretchEnd moves on.
    OpenSentence(1.0, 2.005);
    SentenceStudy(3);
    m().audio.SenPlaySound();
    // The play lasts 1005 ms and the watcher looks every 10 ms, so 1007 falls between the player's
    // own pause and the look at 1010. The 3 ms further down bring that look.
    env_.Advance(1007);
    ASSERT_TRUE(Player().EndMarkReached());
    m().StretchEnd = {3.0, PlayEngine::Default};
    env_.Advance(3);
    EXPECT_EQ(m().CurrentReadCount, 1) << "the watcher counted the play that has ended";
    EXPECT_FALSE(m().audioTimers.ReadTimer.Enabled());
    EXPECT_TRUE(m().audioTimers.Timer3.Enabled()) << "and the repeat follows";
}

}  // namespace end_mark_test
}  // namespace audio::loop_tests
