// Media engines let go while their role rests, and made again at the next use: the engine
// itself, the interface sounds and a voice. Every wait is a condition with a deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "media_fixture.h"
#include "platform/real/espeak_voice.h"
#include "platform/real/mpv_core.h"
#include "platform/real/mpv_sound_player.h"
#include "real_loop.h"

namespace platform::real {
namespace real_engine_idle_test {

using platform::testing::kRealDeadlineMs;
using platform::testing::RealLoop;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Short enough for a test to sit through, and also the least time the sound engine must stay after
// its last sound.
constexpr std::int64_t kShortIdleMs = 300;

MpvOptions Silent() {
    MpvOptions options;
    options.nullOutput = true;
    return options;
}

// Looks at the condition before the clock, so it is tried at least once and a late success still
// counts. It only sleeps between tries and runs no event loop, so it suits the voice tests; the
// sound player needs RealLoop::RunUntil.
bool WaitFor(const std::function<bool()>& cond, std::int64_t ms = kRealDeadlineMs) {
    const auto end = steady_clock::now() + milliseconds(ms);
    while (!cond()) {
        if (steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}

TEST(EngineLetGoTest, AnEngineLetGoIsMadeAgainWithItsSetUpAndTheLastValueOfEachSetting) {
    int setUps = 0;
    // The set-up gets the engine being made, and the counter shows how often it ran.
    MpvCore core(Silent(), [&](MpvCore& made) {
        ++setUps;
        made.SetDouble("speed", 1.25);
    });
    core.LetGo();
    EXPECT_FALSE(core.Made()) << "letting go of no engine makes none";
    // Ok() needs an engine and so makes the first one.
    ASSERT_TRUE(core.Ok());
    EXPECT_TRUE(core.SetDouble("volume", 40));
    core.LetGo();
    EXPECT_FALSE(core.Made());
    EXPECT_EQ(core.TimesMade(), 1);
    // With no engine there, the values are only kept. Of 10, 20 and 30 the last must win.
    for (double volume : {10.0, 20.0, 30.0}) EXPECT_TRUE(core.SetDouble("volume", volume));
    EXPECT_FALSE(core.Made()) << "a setting alone does not bring the engine back";
    // Reading a value makes the second engine, which must already have the kept 30; -1 would be
    // the fallback.
    EXPECT_DOUBLE_EQ(core.GetDouble("volume", -1), 30);
    EXPECT_EQ(core.TimesMade(), 2);
    EXPECT_EQ(setUps, 2) << "the role's set-up runs on every engine made for it";
    EXPECT_DOUBLE_EQ(core.GetDouble("speed", -1), 1.25);
}

// The recording is made once for the whole suite and shared through static members, while each
// test has its own loop.
class IdleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must come before the recording, because Word() reads the folder through this pointer.
        folder = new platform::testing::ScratchFolder("tavrilo-engine-idle-test");
        made = platform::testing::MakeSpokenRecording("apple", Word(), "");
    }
    static void TearDownTestSuite() { delete folder; }
    static std::filesystem::path Word() { return folder->Path() / "word.wav"; }
    // A fatal failure in SetUp keeps the test body from running without its recording.
    void SetUp() override { ASSERT_TRUE(made) << "espeak-ng failed"; }

    static platform::testing::ScratchFolder* folder;
    static bool made;
    RealLoop loop;
};
platform::testing::ScratchFolder* IdleTest::folder = nullptr;
bool IdleTest::made = false;

TEST_F(IdleTest, TheSoundEngineGoesOnlyAfterTheIdleTimeWithoutSoundsAndComesBackForTheNext) {
    MpvSoundPlayer sounds(Silent(), &loop.Clock(), loop.AsScheduler(), kShortIdleMs);
    EXPECT_FALSE(sounds.Core().Made()) << "no engine before the first sound";
    ASSERT_TRUE(sounds.PlaySound(Word()));
    EXPECT_TRUE(sounds.Core().Made());
    ASSERT_TRUE(sounds.PlaySound(Word()));
    // The idle time is measured from the second sound: an engine gone less than 300 ms after this
    // moment fails the check below.
    const auto lastSound = steady_clock::now();
    // The player was given this loop's clock and scheduler, so the loop has to run for the idle
    // time to take effect.
    ASSERT_TRUE(loop.RunUntil([&] { return !sounds.Core().Made(); }, kRealDeadlineMs)) << "the idle engine was kept";
    EXPECT_GE(steady_clock::now() - lastSound, milliseconds(kShortIdleMs)) << "let go before the idle time";
    EXPECT_EQ(sounds.Core().TimesMade(), 1);

    ASSERT_TRUE(sounds.PlaySound(Word()));
    EXPECT_TRUE(sounds.Core().Made());
    EXPECT_EQ(sounds.Core().TimesMade(), 2);
    EXPECT_FALSE(sounds.PlaySound(folder->Path() / "missing.wav"));
}

TEST_F(IdleTest, AnIdleVoiceLetsItsEngineAndWorkerGoAndSpeaksAgainAsBefore) {
    auto voice = EspeakVoice::Create(0, Silent(), folder->Path(), kEspeakLibraryFile, milliseconds(kShortIdleMs));
    ASSERT_TRUE(voice);
    EXPECT_FALSE(voice->WorkerRunning()) << "nothing said yet";
    EXPECT_FALSE(voice->Output().Made());
    // The second round starts with neither worker nor engine, and TimesMade must equal the round:
    // 1, then 2. A second engine within one round would show.
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(voice->Speak("Hello there."));
        EXPECT_EQ(voice->RunningState(), VoiceRunningState::Speaking) << "round " << round;
        ASSERT_TRUE(WaitFor([&] { return voice->RunningState() == VoiceRunningState::Done; })) << "round " << round;
        // Worker and engine may go at different moments, so one wait covers both.
        ASSERT_TRUE(WaitFor([&] { return !voice->WorkerRunning() && !voice->Output().Made(); }))
            << "round " << round << ": the idle voice kept its worker or engine";
        EXPECT_EQ(voice->Output().TimesMade(), round);
    }
}

TEST_F(IdleTest, AVoicePausedWhileIdleStaysPausedOnItsNextEngine) {
    auto voice = EspeakVoice::Create(0, Silent(), folder->Path(), kEspeakLibraryFile, milliseconds(kShortIdleMs));
    ASSERT_TRUE(voice);
    ASSERT_TRUE(voice->Speak("One."));
    ASSERT_TRUE(WaitFor([&] { return voice->RunningState() == VoiceRunningState::Done; }));
    voice->Pause();  // most often on the engine still there, which then goes with the pause
    // The first engine must be gone before the next words, or they would be spoken on it and test
    // nothing about a new one.
    ASSERT_TRUE(WaitFor([&] { return !voice->WorkerRunning() && !voice->Output().Made(); }));
    ASSERT_TRUE(voice->Speak("Two."));
    // A count of 2 means the engine for "Two." exists, so the pause now has to hold on an engine
    // that was not there when Pause was called.
    ASSERT_TRUE(WaitFor([&] { return voice->Output().TimesMade() == 2; }));
    // Paused for longer than the text lasts, it has still not finished.
    EXPECT_FALSE(WaitFor([&] { return voice->RunningState() == VoiceRunningState::Done; }, 1000));
    voice->Resume();
    // Finishing after Resume shows that the pause alone was holding the text back, not a stuck
    // voice.
    EXPECT_TRUE(WaitFor([&] { return voice->RunningState() == VoiceRunningState::Done; }));
}

}  // namespace real_engine_idle_test
}  // namespace platform::real
