// How far past a sentence's end the real player gets before VoicePlay's end watcher
// (ReadTimer) pauses it, measured through the program's own sentence loop.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "audio/real_engine_fixture.h"

namespace {

void BM_VoicePlayStopOvershoot(benchmark::State& state) {
    constexpr int kPlays = 8;
    std::vector<double> stops;
    for (auto _ : state) {
        auto measured = audio::real_engine::MeasureStops(1.0, 1.4, kPlays);
        if (!measured || measured->size() != kPlays) {
            state.SkipWithError("espeak-ng, lame or libmpv not usable here");
            return;
        }
        stops.clear();
        for (const auto& stop : *measured) stops.push_back(stop.overshootMs);
    }
    std::sort(stops.begin(), stops.end());
    state.counters["median_ms"] = (stops[kPlays / 2 - 1] + stops[kPlays / 2]) / 2;
    state.counters["max_ms"] = stops.back();
    state.counters["min_ms"] = stops.front();
}
BENCHMARK(BM_VoicePlayStopOvershoot)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
