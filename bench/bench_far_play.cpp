// The first play of a far sentence in a long recording: a two-hour MP3 opened as a lesson
// opens it, then sentence 1,999 (near the end) played at once, as a click on it in the full
// text does. Start latency is from Play to the engine's position first moving past the place
// sought (see StartWatch). "first" is the first play, half a second after opening (the
// lesson drawn and a click on its last sentences: no learner is quicker), "at_once" the same
// asked for the moment the file is open; "later" the far plays after the first in the same
// opening. Each opening starts from a player that closed the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "bench_real_player.h"
#include "platform/media_fixture.h"
#include "platform/real/mpv_player.h"
#include "platform/real_loop.h"

namespace bench_far_play {

using bench::Median;

using platform::testing::RealLoop;

constexpr double kRecordingSeconds = 2 * 3600;
constexpr double kSentenceSeconds = 3.6;  // 2,000 sentences fill the two hours
constexpr int kOpenings = 5;
constexpr int kLaterPlays = 6;
constexpr std::int64_t kOpenToClickMs = 500;

// A long CBR recording made by repeating a short spoken one, frame after frame, then given
// the header with the frame table that an encoder writes at the start of a finished file.
bool MakeLongRecording(const std::filesystem::path& folder, std::filesystem::path& out) {
    const auto wav = folder / "short.wav", shortMp3 = folder / "short.mp3", raw = folder / "long-raw.mp3";
    out = folder / "long.mp3";
    using platform::testing::detail::Run;
    if (!Run({"espeak-ng", "-s", "130", "-w", wav.string(), platform::testing::kLongText})) return false;
    if (!Run({"lame", "--quiet", "-t", "-b", "64", "--resample", "22.05", wav.string(), shortMp3.string()}))
        return false;
    std::ifstream in(shortMp3, std::ios::binary);
    const std::string piece((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (piece.empty()) return false;
    const double pieceSeconds = double(piece.size()) * 8 / 64000;
    std::ofstream long_(raw, std::ios::binary);
    for (double s = 0; s < kRecordingSeconds + 60; s += pieceSeconds)
        long_.write(piece.data(), std::streamsize(piece.size()));
    long_.close();
    return Run({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", raw.string(), "-c", "copy", out.string()});
}

// Seeks to the start of `sentence`, plays it and returns the start latency, -1 when the
// engine never moved.
double PlaySentence(RealLoop& loop, platform::real::MpvPlayer& player, int sentence) {
    const double start = (sentence - 1) * kSentenceSeconds + 0.25;
    player.SetCurrentPosition(start);
    platform::testing::StartWatch started;
    started.Asked(start);
    player.Play();
    const bool moved = loop.RunUntil(
        [&] {
            started.Look(player.EnginePosition(), 1.0);
            return started.Ms() >= 0;
        },
        platform::testing::kRealDeadlineMs);
    player.Pause();
    loop.RunFor(20);
    return moved ? started.Ms() : -1;
}

void BM_FarSentenceFirstPlay(benchmark::State& state) {
    platform::testing::ScratchFolder folder("tavrilo-bench-far-play");
    std::filesystem::path mp3;
    if (!MakeLongRecording(folder.Path(), mp3)) {
        state.SkipWithError("espeak-ng, lame or ffmpeg failed");
        return;
    }
    RealLoop loop;
    auto player = bench::SilentPlayer(loop, state);
    if (!player) return;
    std::vector<double> firsts, atOnce, laters;
    auto open = [&] {
        player->SetUrl("");
        return player->SetUrl(mp3.string()) && player->Duration() >= kRecordingSeconds;
    };
    for (auto _ : state) {
        for (int k = 0; k < kOpenings; ++k) {
            if (!open()) {
                state.SkipWithError("the long recording could not be opened whole");
                return;
            }
            atOnce.push_back(PlaySentence(loop, *player, 1999));
            if (!open()) return;
            loop.RunFor(kOpenToClickMs);
            firsts.push_back(PlaySentence(loop, *player, 1999));
            for (int i = 0; i < kLaterPlays; ++i) laters.push_back(PlaySentence(loop, *player, 1990 - 7 * i - k));
        }
    }
    for (const auto* figures : {&firsts, &atOnce, &laters}) {
        if (*std::min_element(figures->begin(), figures->end()) < 0) {
            state.SkipWithError("a play never started");
            return;
        }
    }
    state.counters["at_once_median_ms"] = Median(atOnce);
    state.counters["at_once_max_ms"] = *std::max_element(atOnce.begin(), atOnce.end());
    state.counters["first_median_ms"] = Median(firsts);
    state.counters["first_max_ms"] = *std::max_element(firsts.begin(), firsts.end());
    state.counters["later_median_ms"] = Median(laters);
    state.counters["later_max_ms"] = *std::max_element(laters.begin(), laters.end());
}
BENCHMARK(BM_FarSentenceFirstPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench_far_play
