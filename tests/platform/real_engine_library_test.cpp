// The media engine's library opened at run time: a player made before the library is open
// waits for it at its first call and plays; settings given before the engine is made hold
// once it is; a missing library gives the engine's failure, not a crash.
#include <gtest/gtest.h>

#include <cstring>

#include "media_fixture.h"
#include "platform/real/mpv_core.h"
#include "platform/real/mpv_library.h"
#include "platform/real/mpv_player.h"
#include "real_loop.h"

namespace platform::real {
namespace real_engine_library_test {

using platform::testing::kRealDeadlineMs;
using platform::testing::RealLoop;

constexpr const char* kMissingLibrary = "libtavrilo-no-such-engine.so.9";

MpvOptions Silent(const std::string& library = kMpvLibraryFile) {
    MpvOptions options;
    options.nullOutput = true;
    options.library = library;
    return options;
}

TEST(EngineLibraryTest, AMissingLibraryOpensNothingAndIsThenKnown) {
    EXPECT_FALSE(MpvLibraryOpened(kMissingLibrary)) << "nothing has tried it yet";
    EXPECT_EQ(OpenMpvLibrary(kMissingLibrary), nullptr);
    EXPECT_TRUE(MpvLibraryOpened(kMissingLibrary));
    EXPECT_NE(OpenMpvLibrary(), nullptr) << "the system's engine library";
}

TEST(EngineLibraryTest, APlayerOnALibraryKnownMissingFailsWithTheEnginesMessage) {
    RealLoop loop;
    ASSERT_EQ(OpenMpvLibrary(kMissingLibrary), nullptr);
    std::string error;
    EXPECT_EQ(MpvPlayer::Create(loop.Clock(), loop.AsScheduler(), Silent(kMissingLibrary), &error), nullptr);
    EXPECT_EQ(error, "the media engine could not be created");
}

TEST(EngineLibraryTest, APlayerMadeBeforeAMissingLibraryIsTriedOpensNothing) {
    RealLoop loop;
    std::string error;
    const std::string untried = std::string(kMissingLibrary) + ".untried";
    auto p = MpvPlayer::Create(loop.Clock(), loop.AsScheduler(), Silent(untried), &error);
    ASSERT_TRUE(p) << "made without waiting for the library";
    p->SetRate(1.5);
    p->SetVideoWindow(0);
    EXPECT_FALSE(p->SetUrl("/nonexistent.mp3"));
    EXPECT_FALSE(p->SetUrl(std::string(::testing::TempDir())));
    EXPECT_EQ(p->GetPlayState(), PlayState::Undefined);
    EXPECT_EQ(p->Duration(), 0);
}

// Each value set before the engine is made reaches it, in the order set, whatever became of
// the name's text meanwhile.
TEST(EngineLibraryTest, PropertiesSetBeforeTheEngineIsMadeHoldOnceItIs) {
    MpvCore core(Silent());
    char name[] = "volume";
    EXPECT_TRUE(core.SetDouble(name, 30));
    EXPECT_TRUE(core.SetDouble(name, 70));
    std::strcpy(name, "speed!");
    EXPECT_TRUE(core.SetString("speed", "1.5"));
    EXPECT_TRUE(core.SetFlag("mute", true));
    ASSERT_TRUE(core.Ok());
    EXPECT_DOUBLE_EQ(core.GetDouble("volume", -1), 70);
    EXPECT_DOUBLE_EQ(core.GetDouble("speed", -1), 1.5);
    EXPECT_TRUE(core.GetFlag("mute"));
    EXPECT_TRUE(core.SetDouble("volume", 20)) << "once made, a value goes straight to the engine";
    EXPECT_DOUBLE_EQ(core.GetDouble("volume", -1), 20);
}

TEST(EngineLibraryTest, ASetUpRunsOnceTheEngineIsMadeBeforeWhatWasKept) {
    int setUps = 0;
    MpvCore core(Silent(), [&](MpvCore& made) {
        ++setUps;
        made.SetDouble("volume", 10);
    });
    core.SetDouble("volume", 60);
    EXPECT_EQ(setUps, 0) << "nothing makes the engine before it is used";
    EXPECT_DOUBLE_EQ(core.GetDouble("volume", -1), 60);
    EXPECT_TRUE(core.Ok());
    EXPECT_EQ(setUps, 1);
}

class EngineLibraryPlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new platform::testing::ScratchFolder("tavrilo-engine-library-test");
        made = platform::testing::MakeSpokenRecording(platform::testing::kLongText, Mp3() + ".wav", Mp3());
    }
    static void TearDownTestSuite() { delete folder; }
    static std::string Mp3() { return (folder->Path() / "lesson.mp3").string(); }
    void SetUp() override { ASSERT_TRUE(made) << "espeak-ng or lame failed"; }

    static platform::testing::ScratchFolder* folder;
    static bool made;
    RealLoop loop;
};
platform::testing::ScratchFolder* EngineLibraryPlayTest::folder = nullptr;
bool EngineLibraryPlayTest::made = false;

// As at start-up: the library is still opening on its own thread when the lesson's
// recording is opened and played, with a speed and a volume given before that.
TEST_F(EngineLibraryPlayTest, APlayerMadeWhileTheLibraryOpensOpensAndPlaysAtOnce) {
    OpenMpvLibraryAhead();
    std::string error;
    auto p = MpvPlayer::Create(loop.Clock(), loop.AsScheduler(), Silent(), &error);
    ASSERT_TRUE(p) << error;
    p->SetAutoStart(false);
    p->SetRate(1.0);
    p->SetVolume(50);
    ASSERT_TRUE(p->SetUrl(Mp3()));
    EXPECT_GT(p->Duration(), 4.0);
    p->SetCurrentPosition(1.0);
    p->Play();
    EXPECT_EQ(p->GetPlayState(), PlayState::Playing);
    EXPECT_TRUE(loop.RunUntil([&] { return p->CurrentPosition() > 1.3; }, kRealDeadlineMs))
        << "playback did not advance";
}

}  // namespace real_engine_library_test
}  // namespace platform::real
