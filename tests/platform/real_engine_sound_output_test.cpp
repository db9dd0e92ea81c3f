// Which sound output the engine opens, and engines opening theirs side by side: the voice's
// engine beside the player's, each made again after it was let go. Every wait is a condition
// with a deadline.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "media_fixture.h"
#include "platform/real/mpv_core.h"
#include "real_loop.h"

namespace platform::real {
namespace real_engine_sound_output_test {

using platform::testing::kRealDeadlineMs;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

class SoundOutputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new platform::testing::ScratchFolder("tavrilo-sound-output-test");
        made = platform::testing::MakeSpokenRecording("apple", Word(), "");
    }
    static void TearDownTestSuite() { delete folder; }
    static std::filesystem::path Word() { return folder->Path() / "word.wav"; }
    void SetUp() override { ASSERT_TRUE(made) << "espeak-ng failed"; }

    // Plays the word on `core` until the engine names the output it opened; that output, or
    // empty when none was opened by the deadline.
    static std::string OpenedOutput(MpvCore& core) {
        const std::string path = Word().string();
        if (!core.Command({"loadfile", path.c_str(), "replace"})) return "";
        core.SetFlag("pause", false);
        const auto end = steady_clock::now() + milliseconds(kRealDeadlineMs);
        while (steady_clock::now() < end) {
            const std::string opened = core.GetString("current-ao");
            if (!opened.empty()) return opened;
            core.WaitEvent(0.02);
        }
        return "";
    }

    static platform::testing::ScratchFolder* folder;
    static bool made;
};
platform::testing::ScratchFolder* SoundOutputTest::folder = nullptr;
bool SoundOutputTest::made = false;

TEST_F(SoundOutputTest, TheEngineOpensADesktopOutputOrSilenceAndNeverSDLs) {
    MpvCore core(MpvOptions{});
    ASSERT_TRUE(core.Ok()) << core.Error();
    EXPECT_EQ(core.GetString("ao"), kSoundOutputs) << "the outputs the engine may try";
    const std::string opened = OpenedOutput(core);
    ASSERT_FALSE(opened.empty()) << "no sound output was opened within " << kRealDeadlineMs << " ms";
    EXPECT_NE(opened, "sdl");
    EXPECT_NE(opened, "jack");
}

// SDL's and JACK's client state is one for the process: engines that tried them side by
// side, as the voice's does beside the player's, crashed within a few rounds (SDL) or hung in
// one run of four in JACK's connect, on a machine without a sound device.
TEST_F(SoundOutputTest, EnginesOpeningTheirOutputsSideBySideAndLetGoEachTimeKeepRunning) {
    constexpr int kEngines = 3;
    constexpr int kRounds = 15;
    std::atomic<int> opened{0};
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int e = 0; e < kEngines; ++e) {
        threads.emplace_back([&] {
            MpvCore core(MpvOptions{});
            for (int round = 0; round < kRounds; ++round) {
                if (!OpenedOutput(core).empty()) ++opened;
                core.LetGo();
            }
            ++done;
        });
    }
    // Engines stuck inside the sound library cannot be joined: the test program ends instead.
    const auto end = steady_clock::now() + milliseconds(12 * kRealDeadlineMs);
    while (done.load() < kEngines) {
        if (steady_clock::now() >= end) {
            ADD_FAILURE() << "engines still opening their outputs after " << 12 * kRealDeadlineMs << " ms";
            std::fprintf(stderr, "%d of %d engines hang in their sound outputs\n", kEngines - done.load(), kEngines);
            std::_Exit(1);
        }
        std::this_thread::sleep_for(milliseconds(20));
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(opened.load(), kEngines * kRounds) << "each engine made opens an output, silence at least";
}

}  // namespace real_engine_sound_output_test
}  // namespace platform::real
