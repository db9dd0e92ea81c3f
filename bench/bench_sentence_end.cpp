// Where the real player stops at a sentence's end, the same 30 plays three ways:
//   a  a 100 ms poll that pauses once the position is past the end (a typical player);
//   b  the program's 10 ms end watcher alone;
//   c  the end mark, set at the watcher's first look, with the watcher.
// Each stop is where the engine itself says it stands once stopped, signed (after the end
// positive); "early" counts stops more than 1 ms before the end. The ratios compare the
// median absolute distances, c counted as at least 0.1 ms. Start latency is from Play to the
// engine's position first moving: "start_seen" when it was seen to move, "start" when the sound
// began by that first position (the silent output moves it in blocks of 11.6 ms); "first" is
// the first play after the lesson is opened, the others exclude it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "bench_real_player.h"
#include "platform/media_fixture.h"
#include "platform/real/mpv_player.h"
#include "platform/real_loop.h"

namespace bench_sentence_end {

using bench::Median;

using platform::testing::RealLoop;

constexpr int kPlays = 30;
constexpr double kPastEnd = 1e-6;  // the mark lies just past the end, as the sentence player puts it

struct Way {
    std::string key;
    std::int64_t pollMs;
    bool endMark;
};

struct Figures {
    std::vector<double> stopsMs;
    std::vector<double> startsMs, startsSeenMs;  // the first play's not among them
    double firstStartMs = 0, firstStartSeenMs = 0;
};

// Opens the lesson anew and plays the 30 sentences one way; false when a play never ended.
bool PlayAll(RealLoop& loop, platform::real::MpvPlayer& player, const std::string& mp3, const Way& way, Figures& out) {
    if (!player.SetUrl(mp3)) return false;
    for (int i = 0; i < kPlays; ++i) {
        const double start = 0.25 + 0.4 * i;
        const double end = start + 0.2 + 0.0173 * (i % 7);  // ends off the engine's block steps
        player.SetCurrentPosition(start);
        platform::testing::StartWatch started;
        started.Asked(start);
        player.Play();
        bool stopped = false, firstLook = true;
        std::function<void()> look = [&] {
            if (way.endMark && firstLook) player.SetEndMark(end + kPastEnd);
            firstLook = false;
            if (player.CurrentPosition() > end) {
                player.Pause();
                stopped = true;
                return;
            }
            loop.AsScheduler()(loop.Clock().NowMs() + way.pollMs, look);
        };
        loop.AsScheduler()(loop.Clock().NowMs() + way.pollMs, look);
        const bool ended = loop.RunUntil(
            [&] {
                started.Look(player.EnginePosition(), 1.0);
                return stopped;
            },
            platform::testing::kRealDeadlineMs);
        if (!ended) return false;
        loop.RunFor(30);  // let the stop settle before reading where it stands
        out.stopsMs.push_back((player.EnginePosition() - end) * 1000.0);
        if (i == 0) {
            out.firstStartMs = started.Ms();
            out.firstStartSeenMs = started.SeenMs();
        } else {
            out.startsMs.push_back(started.Ms());
            out.startsSeenMs.push_back(started.SeenMs());
        }
        loop.RunUntil(nullptr, 0);
    }
    return true;
}

void Report(benchmark::State& state, const std::string& key, const std::vector<double>& stops) {
    std::vector<double> absolute;
    for (double s : stops) absolute.push_back(std::fabs(s));
    state.counters[key + "_median_ms"] = Median(stops);
    state.counters[key + "_min_ms"] = *std::min_element(stops.begin(), stops.end());
    state.counters[key + "_max_ms"] = *std::max_element(stops.begin(), stops.end());
    state.counters[key + "_abs_median_ms"] = Median(absolute);
    state.counters[key + "_abs_max_ms"] = *std::max_element(absolute.begin(), absolute.end());
    state.counters[key + "_early"] =
        static_cast<double>(std::count_if(stops.begin(), stops.end(), [](double s) { return s < -1.0; }));
}

void BM_SentenceEndThreeWays(benchmark::State& state) {
    platform::testing::ScratchFolder folder("tavrilo-bench-sentence-end");
    const auto mp3 = folder.Path() / "lesson.mp3";
    if (!platform::testing::MakeSpokenRecording(platform::testing::kLongText, folder.Path() / "lesson.wav", mp3)) {
        state.SkipWithError("espeak-ng or lame failed");
        return;
    }
    RealLoop loop;
    auto player = bench::SilentPlayer(loop, state);
    if (!player) return;
    const Way ways[] = {{"a", 100, false}, {"b", 10, false}, {"c", 10, true}};
    std::vector<Figures> figures;
    for (auto _ : state) {
        figures.assign(std::size(ways), {});
        for (std::size_t w = 0; w < std::size(ways); ++w) {
            if (!PlayAll(loop, *player, mp3.string(), ways[w], figures[w])) {
                state.SkipWithError("the recording could not be opened, or a play never reached its end");
                return;
            }
        }
    }
    std::vector<double> starts, startsSeen;
    double firstStart = 0, firstStartSeen = 0;
    for (std::size_t w = 0; w < std::size(ways); ++w) {
        Report(state, ways[w].key, figures[w].stopsMs);
        starts.insert(starts.end(), figures[w].startsMs.begin(), figures[w].startsMs.end());
        startsSeen.insert(startsSeen.end(), figures[w].startsSeenMs.begin(), figures[w].startsSeenMs.end());
        firstStart = std::max(firstStart, figures[w].firstStartMs);
        firstStartSeen = std::max(firstStartSeen, figures[w].firstStartSeenMs);
    }
    const double c = std::max(0.1, state.counters["c_abs_median_ms"].value);
    state.counters["ratio_a_c"] = state.counters["a_abs_median_ms"].value / c;
    state.counters["ratio_b_c"] = state.counters["b_abs_median_ms"].value / c;
    state.counters["start_median_ms"] = Median(starts);
    state.counters["start_max_ms"] = *std::max_element(starts.begin(), starts.end());
    state.counters["first_start_max_ms"] = firstStart;
    state.counters["start_seen_median_ms"] = Median(startsSeen);
    state.counters["start_seen_max_ms"] = *std::max_element(startsSeen.begin(), startsSeen.end());
    state.counters["first_start_seen_max_ms"] = firstStartSeen;
}
BENCHMARK(BM_SentenceEndThreeWays)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench_sentence_end
