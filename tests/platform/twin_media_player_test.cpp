// The media player, written once and run on the headless stand-in and on libmpv.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "twins.h"

namespace platform::twins {
namespace twin_media_player_test {

// Holds each player implementation listed in Both to the same rules for opening, seeking, pausing,
// ending and end marks. The twin creates the player and lets time pass through RunFor and
// RunUntil, so a test acts on the player, runs the loop and then reads state and position. State
// changes are recorded in order, and many tests compare the full list at their end, which catches
// a missing or repeated change as well as a wrong one. Position checks allow for the time that
// goes by during a call or a turn of the loop.
template <class Twin>
class MediaPlayerTwin : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // recordings and on a player that is not null.
        ASSERT_TRUE(SharedRecordings().made) << "espeak-ng or lame failed";
        twin.Know(SharedRecordings());
        player = twin.Get().createMediaPlayer();
        ASSERT_TRUE(player);
        // Set before a file is opened, so that the change to Stopped which opening causes is
        // recorded too.
        player->PlayStateChange = [this](PlayState s) { changes.push_back(s); };
    }
    // Opens a file without starting it.
    void OpenStill(const std::filesystem::path& file) {
        // Must come before SetUrl, which otherwise starts playing by itself. The player is then
        // Stopped, and that is the first entry in the recorded changes.
        player->SetAutoStart(false);
        ASSERT_TRUE(player->SetUrl(file.string()));
    }
    // Runs the loop until the position is strictly greater than the given one; false means the
    // deadline passed first.
    bool WaitUntilPast(double seconds) {
        return twin.RunUntil([&] { return player->CurrentPosition() > seconds; }, platform::testing::kRealDeadlineMs);
    }
    // The latest a wait for `seconds` can have seen the player: one turn of the loop later,
    // which a loaded machine stretches.
    double LatestPast(double seconds) const {
        // With a longest turn of 50 ms, a wait for 1.2 may see the player at 1.25, plus one step
        // of the reported position.
        return seconds + twin.LongestTurnMs() / 1000.0 + platform::testing::kPositionStepSeconds;
    }

    // Declared before the player, so it is destroyed after it and the player does not outlive the
    // services that created it.
    Twin twin;
    std::unique_ptr<MediaPlayer> player;
    std::vector<PlayState> changes;
};
TYPED_TEST_SUITE(MediaPlayerTwin, Both, TwinName);

using States = std::vector<PlayState>;

TYPED_TEST(MediaPlayerTwin, AMissingFileIsRefusedAndLeavesThePlayerClosed) {
    // The fixture is a template, so its members are reached through this->; the reference keeps
    // the calls short.
    MediaPlayer& p = *this->player;
    const std::string missing = (SharedRecordings().folder / "missing.mp3").string();
    EXPECT_FALSE(p.SetUrl(missing));
    EXPECT_EQ(p.Url(), "");
    EXPECT_EQ(p.Duration(), 0);
    EXPECT_EQ(p.CurrentPosition(), 0);
    EXPECT_EQ(p.GetPlayState(), PlayState::Undefined);
    // With nothing open, Play has no effect: the state stays Undefined and no change is raised.
    p.Play();
    EXPECT_EQ(p.GetPlayState(), PlayState::Undefined);
    EXPECT_EQ(this->changes, States{}) << "a player that never opened anything raises nothing";

    // A missing file after an open one closes that one.
    this->OpenStill(SharedRecordings().wordWav);
    EXPECT_FALSE(p.SetUrl(missing));
    EXPECT_EQ(p.Url(), "");
    EXPECT_EQ(p.Duration(), 0);
    EXPECT_EQ(p.GetPlayState(), PlayState::Undefined);
    // Stopped comes from opening the word, Undefined from the refused file that closed it.
    EXPECT_EQ(this->changes, (States{PlayState::Stopped, PlayState::Undefined}));
}

TYPED_TEST(MediaPlayerTwin, ASeekIsReportedAsAskedUntilPlaybackMovesOn) {
    MediaPlayer& p = *this->player;
    this->OpenStill(SharedRecordings().lessonMp3);
    // Makes sure that the positions used below, up to 3.2, lie inside the recording.
    EXPECT_GT(p.Duration(), 4.0);
    p.SetCurrentPosition(1.0);
    EXPECT_NEAR(p.CurrentPosition(), 1.0, 1e-6) << "a seek is reported at once";
    this->twin.RunFor(100);
    EXPECT_NEAR(p.CurrentPosition(), 1.0, 1e-6) << "still there while nothing plays";
    EXPECT_EQ(p.GetPlayState(), PlayState::Stopped) << "seeking must not start playback";
    p.Play();
    ASSERT_TRUE(this->WaitUntilPast(1.2));
    // The wait gave the lower bound and this is the upper one; a start at 2.0, for example, would
    // fail here.
    EXPECT_LT(p.CurrentPosition(), this->LatestPast(1.2)) << "playback starts where the seek put it";
    // A seek while playing goes on playing from there (it may have moved on a little).
    const auto seekStart = std::chrono::steady_clock::now();
    p.SetCurrentPosition(3.0);
    const double afterSeek = p.CurrentPosition();
    // The clock spans the seek and the read after it. If they took 0.02 s, the player may rightly
    // stand at 3.02, plus one position step.
    const double seekSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - seekStart).count();
    EXPECT_GE(afterSeek, 3.0 - 1e-6);
    EXPECT_LE(afterSeek, 3.0 + seekSeconds + platform::testing::kPositionStepSeconds);
    EXPECT_EQ(p.GetPlayState(), PlayState::Playing);
    ASSERT_TRUE(this->WaitUntilPast(3.2));
    // Neither seek left a change behind: a player that paused and resumed around the seek would
    // add entries here.
    EXPECT_EQ(this->changes, (States{PlayState::Stopped, PlayState::Playing}));
}

TYPED_TEST(MediaPlayerTwin, APauseKeepsThePosition) {
    MediaPlayer& p = *this->player;
    this->OpenStill(SharedRecordings().lessonMp3);
    p.SetCurrentPosition(1.0);
    p.Play();
    ASSERT_TRUE(this->WaitUntilPast(1.5));
    // The pause holds the player where it was, apart from what it played during the call.
    const double before = p.CurrentPosition();
    const auto pauseStart = std::chrono::steady_clock::now();
    p.Pause();
    // The player may go on playing while Pause runs, so the time of the call widens the upper
    // bound below.
    const double pauseSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - pauseStart).count();
    EXPECT_EQ(p.GetPlayState(), PlayState::Paused);
    const double pausedAt = p.CurrentPosition();
    EXPECT_GT(pausedAt, 1.5);
    // One step of tolerance downwards, because the position is reported in steps and may read
    // slightly lower after the pause.
    EXPECT_GE(pausedAt, before - platform::testing::kPositionStepSeconds);
    EXPECT_LE(pausedAt, before + pauseSeconds + platform::testing::kPositionStepSeconds);
    this->twin.RunFor(200);
    EXPECT_NEAR(p.CurrentPosition(), pausedAt, platform::testing::kPauseSettleSeconds) << "a pause keeps the position";
    EXPECT_EQ(p.GetPlayState(), PlayState::Paused);
    p.Play();  // on from where it paused
    ASSERT_TRUE(this->WaitUntilPast(pausedAt + 0.1));
    // Together with the wait this shows that the play went on near the pause and did not jump
    // ahead.
    EXPECT_LT(p.CurrentPosition(), this->LatestPast(pausedAt + 0.1));
    EXPECT_EQ(this->changes, (States{PlayState::Stopped, PlayState::Playing, PlayState::Paused, PlayState::Playing}));
}

TYPED_TEST(MediaPlayerTwin, PlayingToTheEndStopsOnceAtTheEndAndPlaysAgainFromTheStart) {
    MediaPlayer& p = *this->player;
    ASSERT_TRUE(p.SetUrl(SharedRecordings().wordWav.string()));  // auto start: plays at once
    EXPECT_EQ(p.GetPlayState(), PlayState::Playing);
    ASSERT_TRUE(this->twin.RunUntil([&] { return p.GetPlayState() == PlayState::Stopped; },
                                    platform::testing::kRealDeadlineMs));
    // Time for a second change to Stopped to arrive, if the player were to raise one.
    this->twin.RunFor(100);
    EXPECT_EQ(this->changes, (States{PlayState::Playing, PlayState::Stopped})) << "one change to stopped";
    EXPECT_GT(p.Duration(), 0.2);
    EXPECT_NEAR(p.CurrentPosition(), p.Duration(), 0.05) << "the position stays at the end";

    p.Play();
    // Ending by itself left the player at the end, and Play starts over from there. The end lies
    // above 0.2 - 0.05 = 0.15, so a position below 0.1 cannot be the old one.
    EXPECT_LT(p.CurrentPosition(), 0.1);
    EXPECT_EQ(p.GetPlayState(), PlayState::Playing);
    p.Stop();
    // Stop goes back to the start, unlike reaching the end, which keeps the position there.
    EXPECT_NEAR(p.CurrentPosition(), 0.0, 1e-6);
    EXPECT_EQ(p.GetPlayState(), PlayState::Stopped);
    EXPECT_EQ(this->changes, (States{PlayState::Playing, PlayState::Stopped, PlayState::Playing, PlayState::Stopped}));
}

TYPED_TEST(MediaPlayerTwin, PlayingFromASeekPastTheEndStopsAtTheEndAtOnce) {
    // A sentence timed past the end of its recording: nothing is left to play there.
    MediaPlayer& p = *this->player;
    this->OpenStill(SharedRecordings().lessonMp3);
    p.SetCurrentPosition(p.Duration() + 5);
    // The seek is cut to the length: in a recording of 4.5 s, asking for 9.5 reports 4.5.
    EXPECT_NEAR(p.CurrentPosition(), p.Duration(), 1e-6) << "a seek stops at the end";
    p.Play();
    // The limit is shorter than the recording, which lasts over 4 s, so a play that began again
    // from the start would time out.
    ASSERT_TRUE(this->twin.RunUntil([&] { return p.GetPlayState() == PlayState::Stopped; }, 3000));
    EXPECT_NEAR(p.CurrentPosition(), p.Duration(), 0.05) << "not played again from the start";
    // Play still passes through Playing before it stops, so a listener sees the same order as for
    // a normal end.
    EXPECT_EQ(this->changes, (States{PlayState::Stopped, PlayState::Playing, PlayState::Stopped}));
}

TYPED_TEST(MediaPlayerTwin, ARecordingWithNothingInItStopsAtItsEndAtOnce) {
    // A recording that opens but cannot be moved through: a WAV file without samples.
    MediaPlayer& p = *this->player;
    const auto empty = SharedRecordings().folder / "empty.wav";
    // Written with a format but no samples, so it opens successfully and has a duration of 0.
    ASSERT_TRUE(WriteWavFile(empty, WaveFormat{}, {}));
    this->OpenStill(empty);
    EXPECT_EQ(p.Duration(), 0);
    p.Play();
    ASSERT_TRUE(this->twin.RunUntil([&] { return p.GetPlayState() == PlayState::Stopped; }, 3000));
    EXPECT_EQ(p.CurrentPosition(), 0);
    EXPECT_EQ(this->changes, (States{PlayState::Stopped, PlayState::Playing, PlayState::Stopped}));
}

// The end mark: the engine pauses the play there by itself.
TYPED_TEST(MediaPlayerTwin, AnEndMarkPausesThePlayThereUntilItIsCleared) {
    MediaPlayer& p = *this->player;
    this->OpenStill(SharedRecordings().lessonMp3);
    p.SetCurrentPosition(1.0);
    // Set after the seek, because a seek clears the mark.
    p.SetEndMark(1.4);
    EXPECT_EQ(p.EndMark(), std::optional<double>(1.4));
    p.Play();
    ASSERT_TRUE(
        this->twin.RunUntil([&] { return p.GetPlayState() == PlayState::Paused; }, platform::testing::kRealDeadlineMs));
    EXPECT_TRUE(p.EndMarkReached());
    // Compared as an exact value: a position slightly past the mark, where the sound really
    // halted, would not do.
    EXPECT_DOUBLE_EQ(p.CurrentPosition(), 1.4) << "the position is the mark";
    this->twin.RunFor(200);
    EXPECT_DOUBLE_EQ(p.CurrentPosition(), 1.4);
    EXPECT_EQ(p.GetPlayState(), PlayState::Paused);

    // With the mark still there, a play stops at once where it stands.
    p.Play();
    ASSERT_TRUE(this->twin.RunUntil([&] { return p.GetPlayState() == PlayState::Paused; }, 3000));
    EXPECT_DOUBLE_EQ(p.CurrentPosition(), 1.4);
    // Without it, the play goes on from the mark.
    p.SetEndMark(std::nullopt);
    // Clearing the mark also takes back the reached state, while the position stays on the old
    // mark.
    EXPECT_FALSE(p.EndMarkReached());
    EXPECT_DOUBLE_EQ(p.CurrentPosition(), 1.4);
    p.Play();
    ASSERT_TRUE(this->WaitUntilPast(1.6));
    EXPECT_LT(p.CurrentPosition(), this->LatestPast(1.6)) << "on from the mark, not from elsewhere";
    EXPECT_EQ(p.GetPlayState(), PlayState::Playing);
    // The middle Playing and Paused come from the play against the mark that was still set.
    EXPECT_EQ(this->changes, (States{PlayState::Stopped, PlayState::Playing, PlayState::Paused, PlayState::Playing,
                                     PlayState::Paused, PlayState::Playing}));
}

TYPED_TEST(MediaPlayerTwin, ASeekStopAndAnotherFileClearTheEndMark) {
    MediaPlayer& p = *this->player;
    this->OpenStill(SharedRecordings().lessonMp3);
    p.SetEndMark(1.2);
    // Here the seek comes after the mark on purpose, to show that it drops it.
    p.SetCurrentPosition(1.0);
    EXPECT_EQ(p.EndMark(), std::nullopt) << "a seek";
    p.Play();
    ASSERT_TRUE(this->WaitUntilPast(1.3)) << "the play passes the old mark";
    p.Pause();
    p.SetEndMark(2.0);
    p.Stop();
    EXPECT_EQ(p.EndMark(), std::nullopt) << "Stop";
    p.SetEndMark(0.3);
    // Opening the same file again counts as a new URL and drops the mark too.
    ASSERT_TRUE(p.SetUrl(SharedRecordings().lessonMp3.string()));
    EXPECT_EQ(p.EndMark(), std::nullopt) << "a new URL";
    p.Play();
    // Past the dropped mark at 0.3, so a mark that still worked unseen would make this time out.
    ASSERT_TRUE(this->WaitUntilPast(0.5));
    EXPECT_EQ(p.GetPlayState(), PlayState::Playing);
    EXPECT_FALSE(p.EndMarkReached());
}

TYPED_TEST(MediaPlayerTwin, AMarkHoldsThroughAPauseAndOnePastTheEndIsNeverReached) {
    MediaPlayer& p = *this->player;
    this->OpenStill(SharedRecordings().lessonMp3);
    p.SetCurrentPosition(1.0);
    p.Play();
    ASSERT_TRUE(this->WaitUntilPast(1.05));
    p.SetEndMark(1.6);  // set while playing
    // Well short of the mark at 1.6, which leaves room to pause before reaching it.
    ASSERT_TRUE(this->WaitUntilPast(1.2));
    p.Pause();
    // Both kinds of pause read as Paused; this flag is what tells them apart.
    EXPECT_FALSE(p.EndMarkReached()) << "a pause of the program's own is no stop at the mark";
    this->twin.RunFor(100);
    p.Play();  // on to the mark
    ASSERT_TRUE(
        this->twin.RunUntil([&] { return p.GetPlayState() == PlayState::Paused; }, platform::testing::kRealDeadlineMs));
    // The program's pause kept the mark, so the second play still halts at it.
    EXPECT_TRUE(p.EndMarkReached());
    EXPECT_DOUBLE_EQ(p.CurrentPosition(), 1.6);

    // A mark past the end of the media: the play stops at the end as ever.
    p.SetCurrentPosition(p.Duration() - 0.3);
    // Set after the seek, which would have cleared it. With a duration of 4.5 the mark is at 5.5,
    // and the media ends first.
    p.SetEndMark(p.Duration() + 1);
    p.Play();
    // Waits for Stopped, not Paused: the end of the media decides here, not the mark.
    ASSERT_TRUE(this->twin.RunUntil([&] { return p.GetPlayState() == PlayState::Stopped; },
                                    platform::testing::kRealDeadlineMs));
    EXPECT_FALSE(p.EndMarkReached());
    EXPECT_NEAR(p.CurrentPosition(), p.Duration(), 0.05);
}

}  // namespace twin_media_player_test
}  // namespace platform::twins
