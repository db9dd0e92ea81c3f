// How far past a sentence's end the real player gets before VoicePlay's end watcher
// (ReadTimer) pauses it, measured through the program's own sentence loop: where the engine
// itself stands once stopped. Also how soon the sound begins after each play is asked for,
// the first (just after the lesson is opened) apart.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "audio/real_engine_fixture.h"

namespace bench_audio {

void BM_VoicePlayStopOvershoot(benchmark::State& state) {
    constexpr int kPlays = 8;
    std::vector<double> stops, starts;
    double firstStart = -1;
    for (auto _ : state) {
        auto measured = audio::real_engine::MeasureStops(1.0, 1.4, kPlays);
        if (!measured || measured->size() != kPlays) {
            state.SkipWithError("espeak-ng, lame or libmpv not usable here");
            return;
        }
        stops.clear();
        starts.clear();
        for (const auto& stop : *measured) {
            stops.push_back(stop.engineOvershootMs);
            if (&stop == &measured->front()) firstStart = stop.startMs;
            else starts.push_back(stop.startMs);
        }
    }
    std::sort(stops.begin(), stops.end());
    state.counters["median_ms"] = (stops[kPlays / 2 - 1] + stops[kPlays / 2]) / 2;
    state.counters["max_ms"] = stops.back();
    state.counters["min_ms"] = stops.front();
    std::sort(starts.begin(), starts.end());
    state.counters["start_median_ms"] = (starts[starts.size() / 2 - 1] + starts[starts.size() / 2]) / 2;
    state.counters["start_max_ms"] = starts.back();
    state.counters["first_start_ms"] = firstStart;
}
BENCHMARK(BM_VoicePlayStopOvershoot)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench_audio
