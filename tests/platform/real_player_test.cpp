// The libmpv player and the multimedia control on it, with silent outputs, on a recording
// the test makes itself.
#include <gtest/gtest.h>

#include "media_fixture.h"
#include "platform/multimedia_control.h"
#include "platform/real/mpv_player.h"
#include "real_loop.h"

namespace platform::real {
namespace {

using platform::testing::RealLoop;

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
    // Polls like the sentence-end watcher: every 10 ms, pause once past `end`.
    bool PauseWhenPast(MediaPlayer& p, double end, std::int64_t timeoutMs) {
        return loop.RunUntil(
            [&] {
                if (p.CurrentPosition() <= end) return false;
                p.Pause();
                return true;
            },
            timeoutMs);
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
    ASSERT_TRUE(PauseWhenPast(*p, 2.0, 3000));
    const double stoppedAt = p->CurrentPosition();
    EXPECT_GT(stoppedAt, 2.0);
    EXPECT_LT(stoppedAt, 2.15);
    EXPECT_EQ(p->GetPlayState(), PlayState::Paused);
    loop.RunFor(200);
    EXPECT_NEAR(p->CurrentPosition(), stoppedAt, 0.005) << "a pause keeps the position";

    // Going back to an earlier start after passing the end must not look "past the end".
    p->SetCurrentPosition(0.5);
    EXPECT_LT(p->CurrentPosition(), 2.0);
}

TEST_F(RealPlayerTest, HalfRateTakesTwiceAsLong) {
    auto p = Make();
    p->SetAutoStart(false);
    ASSERT_TRUE(p->SetUrl(Mp3()));
    p->SetRate(0.5);
    EXPECT_EQ(p->Rate(), 0.5);
    p->SetCurrentPosition(1.0);
    p->Play();
    const std::int64_t start = loop.Clock().NowMs();
    ASSERT_TRUE(PauseWhenPast(*p, 1.5, 3000));
    const std::int64_t took = loop.Clock().NowMs() - start;
    EXPECT_GT(took, 850) << "half a second of media at rate 0.5 takes about one second";
    EXPECT_LT(took, 1500);
}

TEST_F(RealPlayerTest, TheEndOfAWordStopsThePlayerWithOneEvent) {
    auto p = Make();
    std::vector<PlayState> changes;
    p->PlayStateChange = [&](PlayState s) { changes.push_back(s); };
    ASSERT_TRUE(p->SetUrl(Wav()));  // auto start: plays at once
    EXPECT_EQ(p->GetPlayState(), PlayState::Playing);
    ASSERT_TRUE(loop.RunUntil([&] { return p->GetPlayState() == PlayState::Stopped; }, 3000));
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
    ASSERT_TRUE(loop.RunUntil([&] { return p->GetPlayState() == PlayState::Stopped; }, 3000));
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
    ASSERT_TRUE(PauseWhenPast(*p, 0.3, 3000)) << "playback did not advance";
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
    ASSERT_TRUE(loop.RunUntil([&] { return done > 0; }, 3000));
    EXPECT_GE(mm.Position(), 2000);
    EXPECT_LT(mm.Position(), 2100);
    loop.RunFor(150);
    EXPECT_EQ(mm.Mode(), MultimediaMode::Stopped);
    EXPECT_LT(mm.Position(), 2100);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace platform::real
