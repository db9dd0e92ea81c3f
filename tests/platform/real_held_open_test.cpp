// File opens held back while the program starts: a player given a recording meanwhile
// answers for it at once and opens it at the release, then takes the place, the end mark
// and the play asked for before; a file that cannot be opened is told to the program then.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "media_fixture.h"
#include "platform/real/mpv_library.h"
#include "platform/real/mpv_player.h"
#include "real_loop.h"

namespace platform::real {
namespace real_held_open_test {

using platform::testing::kRealDeadlineMs;
using platform::testing::RealLoop;

class HeldOpenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new platform::testing::ScratchFolder("tavrilo-held-open-test");
        made = platform::testing::MakeSpokenRecording(platform::testing::kLongText, Mp3() + ".wav", Mp3());
        std::ofstream(Broken()) << "no sound in here, only text that no engine reads as audio\n";
    }
    static void TearDownTestSuite() { delete folder; }
    static std::string Mp3() { return (folder->Path() / "lesson.mp3").string(); }
    static std::string Broken() { return (folder->Path() / "broken.mp3").string(); }
    void SetUp() override {
        ASSERT_TRUE(made) << "espeak-ng or lame failed";
        HoldEngineOpens();
        MpvOptions options;
        options.nullOutput = true;
        std::string error;
        player = MpvPlayer::Create(loop.Clock(), loop.AsScheduler(), options, &error);
        ASSERT_TRUE(player) << error;
        player->SetAutoStart(false);
        player->LateOpenFailed = [this](const std::string& url) { failed = url; };
    }
    void TearDown() override { ReleaseEngineOpens(); }
    bool RunUntil(const std::function<bool()>& done) { return loop.RunUntil(done, kRealDeadlineMs); }

    static platform::testing::ScratchFolder* folder;
    static bool made;
    RealLoop loop;
    std::unique_ptr<MpvPlayer> player;
    std::optional<std::string> failed;
};
platform::testing::ScratchFolder* HeldOpenTest::folder = nullptr;
bool HeldOpenTest::made = false;

// As at start-up: the sentence's place, speed, volume, end mark and play are given before
// the window is drawn; the sentence plays once the file has opened and stops at its mark.
TEST_F(HeldOpenTest, APlayAskedBeforeTheOpenPlaysFromThePlaceAskedToItsMark) {
    ASSERT_TRUE(player->SetUrl(Mp3()));
    EXPECT_EQ(player->Url(), Mp3());
    EXPECT_EQ(player->GetPlayState(), PlayState::Stopped);
    player->SetRate(1.0);
    player->SetVolume(40);
    player->SetCurrentPosition(1.0);
    player->SetEndMark(1.6);
    player->Play();
    EXPECT_EQ(player->GetPlayState(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(player->CurrentPosition(), 1.0) << "it stands at the place asked until it opens";
    EXPECT_GT(player->Duration(), 1.6) << "an unknown length is no end";

    ReleaseEngineOpens();
    ASSERT_TRUE(RunUntil([&] { return !player->OpenPending(); }));
    EXPECT_GT(player->Duration(), 4.0);
    EXPECT_LT(player->Duration(), 1e6);
    ASSERT_TRUE(RunUntil([&] { return player->EndMarkReached(); })) << "the play never reached its mark";
    EXPECT_EQ(player->GetPlayState(), PlayState::Paused);
    EXPECT_NEAR(player->CurrentPosition(), 1.6, 0.01);
    EXPECT_GT(player->EnginePosition(), 1.3) << "the engine played from the place asked, not from the start";
    EXPECT_EQ(player->Volume(), 40);
    EXPECT_FALSE(failed);
}

// Paused or stopped before the open, the player opens and stands where it was left.
TEST_F(HeldOpenTest, APlayPausedOrStoppedBeforeTheOpenStaysStill) {
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "paused");
        HoldEngineOpens();
        ASSERT_TRUE(player->SetUrl(Mp3()));
        player->SetCurrentPosition(2.0);
        player->Play();
        if (stop) player->Stop();
        else player->Pause();
        const double at = stop ? 0.0 : 2.0;
        EXPECT_DOUBLE_EQ(player->CurrentPosition(), at);
        ReleaseEngineOpens();
        ASSERT_TRUE(RunUntil([&] { return !player->OpenPending(); }));
        loop.RunUntil(nullptr, 300);
        EXPECT_EQ(player->GetPlayState(), stop ? PlayState::Stopped : PlayState::Paused);
        EXPECT_NEAR(player->CurrentPosition(), at, 0.01);
        player->Play();
        EXPECT_TRUE(RunUntil([&] { return player->CurrentPosition() > at + 0.3; })) << "it plays when asked";
    }
}

// Only the last file given before the release is opened; one given after a player's end
// opens nothing and breaks nothing.
TEST_F(HeldOpenTest, TheLastFileGivenIsTheOneOpenedAndAGonePlayerIsPassedOver) {
    MpvOptions options;
    options.nullOutput = true;
    auto gone = MpvPlayer::Create(loop.Clock(), loop.AsScheduler(), options);
    ASSERT_TRUE(gone);
    ASSERT_TRUE(gone->SetUrl(Mp3()));
    gone.reset();
    ASSERT_TRUE(player->SetUrl(Broken()));
    ASSERT_TRUE(player->SetUrl(Mp3()));
    ReleaseEngineOpens();
    ASSERT_TRUE(RunUntil([&] { return !player->OpenPending(); }));
    loop.RunUntil(nullptr, 200);
    EXPECT_FALSE(failed) << "the broken file was given up before it was opened";
    EXPECT_EQ(player->Url(), Mp3());
    EXPECT_GT(player->Duration(), 4.0);
}

// A file that is not there fails at once, as without the hold; one that is there but holds
// no sound fails at the release, told through LateOpenFailed, the player then closed.
TEST_F(HeldOpenTest, AFileThatCannotBeOpenedFailsAtOnceOrIsToldAtTheRelease) {
    EXPECT_FALSE(player->SetUrl((folder->Path() / "missing.mp3").string()));
    EXPECT_FALSE(player->SetUrl(folder->Path().string())) << "a folder is no recording";
    EXPECT_EQ(player->GetPlayState(), PlayState::Undefined);
    EXPECT_EQ(player->Url(), "");

    ASSERT_TRUE(player->SetUrl(Broken()));
    player->Play();
    ReleaseEngineOpens();
    ASSERT_TRUE(RunUntil([&] { return failed.has_value(); })) << "the failure was never told";
    EXPECT_EQ(*failed, Broken());
    EXPECT_EQ(player->Url(), "");
    EXPECT_EQ(player->GetPlayState(), PlayState::Undefined);
    EXPECT_EQ(player->Duration(), 0);
}

}  // namespace real_held_open_test
}  // namespace platform::real
