// How soon video mode's current sentence follows the real player past a sentence's end: a
// video lesson of 21 sentences (0.3 s each) loaded in video mode on libmpv with null output
// plays on, and at each of the 20 sentence ends "lag" is the time from the engine first
// reporting a position past the end (StretchEnd; the benchmark looks every millisecond) to the
// follower moving f on. Goal: median under 15 ms, max under 30 ms. "past_end" is how far the
// engine stood past StretchEnd by then, in milliseconds of the recording: it adds the steps in which
// the silent output moves the engine's position.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "audio/real_engine_fixture.h"
#include "base/document.h"
#include "base/number.h"
#include "bench_figures.h"
#include "content/face.h"
#include "platform/media_fixture.h"
#include "video/video_timer_controls.h"

namespace bench_video {

using bench::Median;

constexpr const char* kCourse = "实用英语情景会话";
constexpr int kSentences = 21;
constexpr double kSentenceSeconds = 0.3;

double EndOf(int i) { return i * kSentenceSeconds; }

std::string LessonText() {
    std::string text = "*";
    for (int i = 1; i <= kSentences; ++i) {
        text += "^Go$go$$$$$^ ^on$on$$$$$^#走。#" + base::NumText(EndOf(i - 1) + 0.02) + "#" + base::NumText(EndOf(i)) +
                "#####*";
    }
    return text;
}

void BM_VideoFollowLag(benchmark::State& state) {
    platform::testing::ScratchFolder folder("tavrilo-bench-video-follow");
    const auto root = folder.Path();
    const auto video = root / "Sound" / kCourse / "1.wmv";
    std::filesystem::create_directories(video.parent_path());
    // Seven colours of one second each: the recording outlasts the lesson's last sentence.
    const std::vector<std::string> colours = {"0x101010", "0x303030", "0x505050", "0x707070",
                                              "0x909090", "0xB0B0B0", "0xD0D0D0"};
    if (!platform::testing::MakeColourVideo(colours, 1.0, video)) {
        state.SkipWithError("ffmpeg could not make the video");
        return;
    }
    std::filesystem::create_directories(root / "Book" / kCourse);
    if (!base::WriteDocumentText(root / "Book" / kCourse / "1.dat", LessonText())) {
        state.SkipWithError("the lesson file could not be written");
        return;
    }
    std::vector<double> lags, pastEnd;
    for (auto _ : state) {
        audio::real_engine::RealWindow w(root);
        app::MainForm& m = *w.m;
        m.Load();
        if (m.audio.WmpEnable != 1 || m.audio.BackupEngine()) {
            state.SkipWithError("the media engine could not be set up");
            return;
        }
        m.CurrentBook = kCourse;
        m.LessonIndex = 1;
        m.ModeIndex = modes::ModeVideo;
        m.content.LoadData();  // plays on from sentence 1
        auto* player = dynamic_cast<platform::real::MpvPlayer*>(m.audio.LessonMediaPlayer());
        if (!player || m.ModeIndex != modes::ModeVideo || !m.videoTimer.VideoTimer.Enabled()) {
            state.SkipWithError("the video lesson did not play on in video mode");
            return;
        }
        int last = m.CurrentSentence;
        std::optional<std::int64_t> crossedAt;  // when the engine was first seen past StretchEnd
        const bool done = w.RunUntil(
            [&] {
                const std::int64_t now = w.clock.NowMs();
                if (m.CurrentSentence != last) {
                    lags.push_back(crossedAt ? double(now - *crossedAt) : 0.0);
                    pastEnd.push_back((player->EnginePosition() - EndOf(last)) * 1000.0);
                    last = m.CurrentSentence;
                    crossedAt.reset();
                } else if (!crossedAt && player->EnginePosition() > EndOf(last)) {
                    crossedAt = now;
                }
                return m.CurrentSentence >= kSentences;
            },
            platform::testing::kRealDeadlineMs);
        if (!done) {
            state.SkipWithError("the sentence stopped following the video");
            return;
        }
    }
    if (lags.empty()) return;
    state.counters["ends"] = static_cast<double>(lags.size());
    state.counters["lag_median_ms"] = Median(lags);
    state.counters["lag_max_ms"] = *std::max_element(lags.begin(), lags.end());
    state.counters["past_end_median_ms"] = Median(pastEnd);
    state.counters["past_end_max_ms"] = *std::max_element(pastEnd.begin(), pastEnd.end());
}
BENCHMARK(BM_VideoFollowLag)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench_video
