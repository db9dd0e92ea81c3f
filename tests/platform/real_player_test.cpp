// The libmpv player and the multimedia control on it, with silent outputs, on a recording
// the test makes itself.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "media_fixture.h"
#include "platform/multimedia_control.h"
#include "platform/real/mpv_player.h"
#include "real_loop.h"

namespace platform::real {
namespace real_player_test {

using platform::testing::kPauseSettleSeconds;
using platform::testing::kPositionStepSeconds;
using platform::testing::kRealDeadlineMs;
using platform::testing::RealLoop;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class RealPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new platform::testing::ScratchFolder("tavrilo-player-test");
        made = platform::testing::MakeSpokenRecording(platform::testing::kLongText, Mp3() + ".wav", Mp3()) &&
               platform::testing::MakeSpokenRecording("apple", Wav(), "");
    }
    static void TearDownTestSuite() { delete folder; }
    static std::string Mp3() { return (folder->Path() / "lesson.mp3").string(); }
    static std::string Wav() { return (folder->Path() / "word.wav").string(); }

    void SetUp() override { ASSERT_TRUE(made) << "espeak-ng or lame failed"; }

    std::unique_ptr<MpvPlayer> Make() {
        std::string error;
        auto p = MpvPlayer::Create(loop.Clock(), loop.AsScheduler(), MpvOptions{true}, &error);
        EXPECT_TRUE(p) << error;
        return p;
    }
    // Where a watcher found the player past its end, and where the pause left it.
    struct Stop {
        double seen = 0;
        double pausedAt = 0;
        double pauseSeconds = 0;  // how long the pause call took: the engine plays on meanwhile
    };
    // Polls like the sentence-end watcher, pausing once past `end`.
    bool PauseWhenPast(MediaPlayer& p, double end, Stop* stop = nullptr) {
        return loop.RunUntil(
            [&] {
                const double seen = p.CurrentPosition();
                if (seen <= end) return false;
                const auto start = std::chrono::steady_clock::now();
                p.Pause();
                if (stop) *stop = Stop{seen, p.CurrentPosition(), SecondsSince(start)};
                return true;
            },
            kRealDeadlineMs);
    }

    static platform::testing::ScratchFolder* folder;
    static bool made;
    RealLoop loop;
};
platform::testing::ScratchFolder* RealPlayerTest::folder = nullptr;
bool RealPlayerTest::made = false;

TEST_F(RealPlayerTest, SeeksPlaysAndPausesAtTheWatcherTick) {
    auto p = Make();
    p->SetAutoStart(false);
    ASSERT_TRUE(p->SetUrl(Mp3()));
    EXPECT_GT(p->Duration(), 4.0);
    EXPECT_EQ(p->GetPlayState(), PlayState::Stopped);
    p->SetCurrentPosition(1.0);
    EXPECT_NEAR(p->CurrentPosition(), 1.0, 1e-6) << "a seek is reported at once";
    loop.RunFor(100);
    EXPECT_NEAR(p->CurrentPosition(), 1.0, 0.02) << "seeking must not start playback";
    p->Play();
    EXPECT_EQ(p->GetPlayState(), PlayState::Playing);
    Stop stop;
    ASSERT_TRUE(PauseWhenPast(*p, 2.0, &stop));
    // The watcher saw it past the end no later than one turn of the loop after it got there;
    // the pause holds it where the watcher saw it. A loaded machine makes both spans longer.
    EXPECT_GT(stop.seen, 2.0);
    EXPECT_LE(stop.seen, 2.0 + loop.LongestTurnMs() / 1000.0 + kPositionStepSeconds);
    EXPECT_GE(stop.pausedAt, stop.seen - kPositionStepSeconds);
    EXPECT_LE(stop.pausedAt, stop.seen + stop.pauseSeconds + kPositionStepSeconds);
    EXPECT_EQ(p->GetPlayState(), PlayState::Paused);
    loop.RunFor(200);
    EXPECT_NEAR(p->CurrentPosition(), stop.pausedAt, kPauseSettleSeconds) << "a pause keeps the position";

    // Going back to an earlier start after passing the end must not look "past the end".
    p->SetCurrentPosition(0.5);
    EXPECT_LT(p->CurrentPosition(), 2.0);
}

// At an end mark the engine stops on the sample; the player reports the pause only once the
// sound has got there (the sound device still plays out the last of it after the engine has
// sent it), at either speed.
TEST_F(RealPlayerTest, AtAnEndMarkTheEngineStopsOnTheSampleAndThePauseComesWhenItIsHeard) {
    for (const double rate : {1.0, 0.5}) {
        SCOPED_TRACE(rate);
        auto p = Make();
        p->SetAutoStart(false);
        ASSERT_TRUE(p->SetUrl(Mp3()));
        p->SetRate(rate);
        p->SetCurrentPosition(1.0);
        p->SetEndMark(1.5);
        const auto played = std::chrono::steady_clock::now();
        p->Play();
        ASSERT_TRUE(loop.RunUntil([&] { return p->GetPlayState() == PlayState::Paused; }, kRealDeadlineMs));
        EXPECT_GE(SecondsSince(played), 0.5 / rate - 0.002) << "the pause came before the sound got to the mark";
        EXPECT_TRUE(p->EndMarkReached());
        EXPECT_DOUBLE_EQ(p->CurrentPosition(), 1.5);
        EXPECT_NEAR(p->EnginePosition(), 1.5, 0.001) << "where the engine itself stands";
    }
}

TEST_F(RealPlayerTest, HalfRateTakesTwiceAsLong) {
    auto p = Make();
    p->SetAutoStart(false);
    ASSERT_TRUE(p->SetUrl(Mp3()));
    p->SetRate(0.5);
    EXPECT_EQ(p->Rate(), 0.5);
    p->SetCurrentPosition(1.0);
    p->Play();
    // The clock and the position are read together once playback moves, so a check that
    // comes late on a loaded machine shifts both readings alike.
    struct Reading {
        std::int64_t ms;
        double seconds;
    };
    std::optional<Reading> first;
    Reading last{};
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            const Reading now{loop.Clock().NowMs(), p->CurrentPosition()};
            if (now.seconds <= 1.0 + kPositionStepSeconds) return false;
            if (!first) first = now;
            last = now;
            return now.seconds - first->seconds >= 2.0;
        },
        kRealDeadlineMs));
    // Two seconds of media, so that a sound thread starved for a moment on a loaded machine
    // (the media clock then really stands still) moves the figure less; the bounds still tell
    // half speed from full speed and from a quarter.
    const double rate = (last.seconds - first->seconds) / ((last.ms - first->ms) / 1000.0);
    EXPECT_LT(rate, 0.65) << "two seconds of media at rate 0.5 take about four";
    EXPECT_GT(rate, 0.35);
}

TEST_F(RealPlayerTest, TheEndOfAWordStopsThePlayerWithOneEvent) {
    auto p = Make();
    std::vector<PlayState> changes;
    p->PlayStateChange = [&](PlayState s) { changes.push_back(s); };
    ASSERT_TRUE(p->SetUrl(Wav()));  // auto start: plays at once
    EXPECT_EQ(p->GetPlayState(), PlayState::Playing);
    ASSERT_TRUE(loop.RunUntil([&] { return p->GetPlayState() == PlayState::Stopped; }, kRealDeadlineMs));
    loop.RunFor(100);
    EXPECT_EQ(changes, (std::vector<PlayState>{PlayState::Playing, PlayState::Stopped}))
        << "one change to stopped per word heard";
    EXPECT_NEAR(p->CurrentPosition(), p->Duration(), 0.05);
    p->Play();  // again from the start
    EXPECT_LT(p->CurrentPosition(), 0.1);
    p->Stop();

    // The same word opened again (as the word player does) ends again.
    changes.clear();
    ASSERT_TRUE(p->SetUrl(Wav()));
    ASSERT_TRUE(loop.RunUntil([&] { return p->GetPlayState() == PlayState::Stopped; }, kRealDeadlineMs));
    EXPECT_EQ(changes, (std::vector<PlayState>{PlayState::Playing, PlayState::Stopped}));
}

TEST_F(RealPlayerTest, WithoutASoundDeviceTheDefaultOutputFallsBackToSilence) {
    // The ordinary set-up (not forced silent); on a machine without sound it must still play.
    std::string error;
    auto p = MpvPlayer::Create(loop.Clock(), loop.AsScheduler(), MpvOptions{false}, &error);
    ASSERT_TRUE(p) << error;
    p->SetAutoStart(false);
    ASSERT_TRUE(p->SetUrl(Mp3()));
    p->Play();
    ASSERT_TRUE(PauseWhenPast(*p, 0.3)) << "playback did not advance";
}

TEST_F(RealPlayerTest, EverySampleRateOfTheLessonsPlaysWithSilentOutput) {
    // Lesson recordings come at these rates; silent output must move through every one
    // of them in real time, as a sound device would.
    for (const char* khz : {"8", "11.025", "16", "22.05", "44.1", "48"}) {
        SCOPED_TRACE(std::string(khz) + " kHz");
        const auto mp3 = folder->Path() / (std::string("rate-") + khz + ".mp3");
        ASSERT_TRUE(
            platform::testing::MakeSpokenRecording(platform::testing::kLongText, mp3.string() + ".wav", mp3, khz));
        auto p = Make();
        p->SetAutoStart(false);
        ASSERT_TRUE(p->SetUrl(mp3.string()));
        ASSERT_GT(p->Duration(), 2.0);
        const std::int64_t start = loop.Clock().NowMs();
        p->Play();
        EXPECT_TRUE(loop.RunUntil([&] { return p->CurrentPosition() > 1.0; }, 5000)) << "playback did not advance";
        EXPECT_GE(loop.Clock().NowMs() - start, 900) << "one second of media takes about one second";
        EXPECT_EQ(p->GetPlayState(), PlayState::Playing);
    }
}

TEST_F(RealPlayerTest, ARecordingCutShortStopsAtItsEndWhereverItIsPlayedFrom) {
    // The first part of the lesson recording: its header still gives the whole length, so
    // the player opens it but cannot move through what is missing.
    const auto cut = folder->Path() / "cut.mp3";
    {
        std::ifstream in(Mp3(), std::ios::binary);
        std::string head(6000, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(cut, std::ios::binary).write(head.data(), in.gcount());
    }
    for (const double from : {0.0, 4.0}) {
        SCOPED_TRACE(::testing::Message() << "played from " << from << " s");
        auto p = Make();
        p->SetAutoStart(false);
        ASSERT_TRUE(p->SetUrl(cut.string()));
        p->SetCurrentPosition(from);
        p->Play();
        ASSERT_TRUE(loop.RunUntil([&] { return p->GetPlayState() == PlayState::Stopped; }, 5000))
            << "the player never stopped";
        EXPECT_DOUBLE_EQ(p->CurrentPosition(), p->Duration()) << "it stands at its end";
    }
}

TEST_F(RealPlayerTest, AFileThatCannotBeOpenedFailsAtOnce) {
    auto p = Make();
    EXPECT_FALSE(p->SetUrl((folder->Path() / "missing.mp3").string()));
    EXPECT_EQ(p->Duration(), 0);
    EXPECT_EQ(p->Url(), "");
    p->Play();
    EXPECT_NE(p->GetPlayState(), PlayState::Playing);
}

TEST_F(RealPlayerTest, MultimediaControlPlaysFromAndToInMilliseconds) {
    MediaParts parts{[this]() -> std::unique_ptr<MediaPlayer> { return Make(); }, nullptr, &loop.Clock(),
                     loop.AsScheduler(), folder->Path()};
    MultimediaControl mm(parts);
    int done = 0;
    mm.Done = [&](NotifyResult) { ++done; };
    mm.Notify = true;
    mm.FileName = Mp3();
    ASSERT_TRUE(mm.Command("open")) << mm.ErrorMessage();
    EXPECT_GT(mm.Length(), 4000);
    mm.SetFrom(1000);
    mm.SetTo(2000);
    ASSERT_TRUE(mm.Command("play"));
    ASSERT_TRUE(loop.RunUntil([&] { return done > 0; }, kRealDeadlineMs));
    // The control stops at its first look past the end; a look that comes late on a loaded
    // machine lets the engine play on for as long.
    const std::int64_t stoppedAt = mm.Position();
    EXPECT_GE(stoppedAt, 2000);
    EXPECT_LE(stoppedAt, 2000 + loop.LongestTurnMs() + kPositionStepSeconds * 1000);
    loop.RunFor(150);
    EXPECT_EQ(mm.Mode(), MultimediaMode::Stopped);
    EXPECT_NEAR(mm.Position(), stoppedAt, kPauseSettleSeconds * 1000);
    EXPECT_EQ(done, 1);
}

}  // namespace real_player_test
}  // namespace platform::real
