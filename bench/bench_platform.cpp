// How far past a sentence's end the real player gets before the 10 ms end watcher pauses it:
// what a learner hears of the next sentence.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/media_fixture.h"
#include "platform/real/mpv_player.h"
#include "platform/real_loop.h"

namespace bench_platform {

using platform::testing::RealLoop;

// Measures from the player's own position: each segment is played until the timer pauses it, and
// the sample is where the player then stands minus the segment's end.
void BM_SentenceStopOvershoot(benchmark::State& state) {
    platform::testing::ScratchFolder folder("tavrilo-bench-overshoot");
    const auto mp3 = folder.Path() / "lesson.mp3";
    if (!platform::testing::MakeSpokenRecording(platform::testing::kLongText, folder.Path() / "lesson.wav", mp3)) {
        state.SkipWithError("espeak-ng or lame failed");
        return;
    }
    RealLoop loop;
    auto player = platform::real::MpvPlayer::Create(loop.Clock(), loop.AsScheduler(), {true});
    // The comma expression turns automatic starting off before the recording is opened, and the
    // null test in front keeps both calls from running without a player.
    if (!player || (player->SetAutoStart(false), !player->SetUrl(mp3.string()))) {
        state.SkipWithError("the media engine could not open the recording");
        return;
    }
    constexpr int kSegments = 20;
    constexpr double kLength = 0.15;
    // Half a second is held back so the last segment ends inside the recording. A 4.5 s recording
    // gives (4.5 - 0.5) / 20 = 0.2, so the last segment runs from 4.0 to 4.15.
    const double spacing = std::min(0.25, (player->Duration() - 0.5) / kSegments);
    std::vector<double> overshootMs;
    for (auto _ : state) {
        overshootMs.clear();
        for (int i = 0; i < kSegments; ++i) {
            const double start = 0.2 + i * spacing;
            const double end = start + kLength;
            player->SetCurrentPosition(start);
            player->Play();
            // The watcher: a 10 ms timer on the program's loop.
            bool paused = false;
            // The function captures itself by reference in order to post itself again. After
            // pausing it posts nothing, so no tick is left over to pause the next segment.
            std::function<void()> tick = [&] {
                if (player->CurrentPosition() > end) {
                    player->Pause();
                    paused = true;
                    return;
                }
                loop.AsScheduler()(loop.Clock().NowMs() + 10, tick);
            };
            loop.AsScheduler()(loop.Clock().NowMs() + 10, tick);
            if (!loop.RunUntil([&] { return paused; }, 3000)) {
                state.SkipWithError("a segment never reached its end");
                return;
            }
            loop.RunFor(20);  // let the pause settle before reading where it stands
            overshootMs.push_back((player->CurrentPosition() - end) * 1000.0);
            loop.RunUntil(nullptr, 0);
        }
    }
    std::sort(overshootMs.begin(), overshootMs.end());
    // Needs the sorted samples: with an even count of 20 the median is the mean of elements 9 and
    // 10.
    state.counters["median_ms"] = (overshootMs[kSegments / 2 - 1] + overshootMs[kSegments / 2]) / 2;
    state.counters["max_ms"] = overshootMs.back();
}
BENCHMARK(BM_SentenceStopOvershoot)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench_platform
