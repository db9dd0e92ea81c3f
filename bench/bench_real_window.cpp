// The real program in a real window under Xvfb with a window manager, driven and watched
// from outside: resident memory and threads over an hour of study compressed and a day's
// worth of sentence changes, and the time from exec to the first sentence on screen. Both
// skip when no X display can be had.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/document.h"
#include "bench_figures.h"
#include "learner_hour.h"
#include "real_window.h"

namespace bench_real_window {

using bench::Median;
using bench::TabCentre;

constexpr int kStartDeadlineMs = 30'000;
constexpr int kIdleDeadlineMs = 60'000;

std::unique_ptr<bench::RealDisplay> DisplayOrSkip(benchmark::State& state) {
    std::string why;
    std::unique_ptr<bench::RealDisplay> display = bench::RealDisplay::Open(why);
    if (!display) state.SkipWithError(why.c_str());
    return display;
}

long ElapsedSince(bench::Clock::time_point since) {
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(bench::Clock::now() - since).count());
}

double Megabytes(long kb) { return double(kb) / 1024.0; }

// 2,000 sentence changes and 200 mode switches: each round clicks the next tab of a mode
// whose Page Down moves to another sentence (full text, sentence study, translation,
// ordering, recall, dictation) and presses Page Down ten times. Resident memory after the
// first 100 changes and at the end; false when the program stopped answering.
bool SentenceChanges(const bench::RealProgram& program, long& afterFirst100Kb, long& atEndKb) {
    constexpr int kRounds = 200, kChangesPerRound = 10;
    constexpr int kPlaces[] = {1, 3, 2, 4, 5, 8};
    const std::vector<std::string> presses(kChangesPerRound, "Next");
    bool ok = true;
    for (int round = 1; round <= kRounds && ok; ++round) {
        const auto [x, y] = TabCentre(kPlaces[round % std::size(kPlaces)]);
        ok = program.Click(x, y) && program.Keys(presses);
        if (round == 10) {
            ok = ok && program.WaitUntilIdle(kIdleDeadlineMs);
            afterFirst100Kb = program.ResidentKb();
        }
    }
    ok = ok && program.WaitUntilIdle(kIdleDeadlineMs);
    atEndKb = program.ResidentKb();
    return ok;
}

void PrintThreads(const char* when, const std::map<std::string, int>& names) {
    std::string line;
    for (const auto& [name, count] : names) line += " " + name + " x" + std::to_string(count);
    std::fprintf(stderr, "soak threads %s:%s\n", when, line.c_str());
}

// An hour of a learner's study, compressed (bench::LearnerHour: every mode, answers typed
// right and wrong, the hints, the word panel, the speakers, lessons and courses changed, the
// video, the window maximised and restored), then 2,000 sentence changes, then half a
// minute without input. Resident memory and threads after start-up, after the first use of
// everything, at half time (half the rounds), at the end and after the rest.
void BM_RealWindowSoak(benchmark::State& state) {
    constexpr int kRounds = 8, kRestMs = 30'000;
    auto display = DisplayOrSkip(state);
    if (!display) return;
    for (auto _ : state) {
        bench::RealProgram program(*display);
        if (!program.WaitForWindow(kStartDeadlineMs) || !program.WaitUntilIdle(kIdleDeadlineMs)) {
            state.SkipWithError("the program's window did not come up");
            break;
        }
        bench::LearnerHour hour(program);
        const bench::Sample start = hour.Settled(kIdleDeadlineMs);
        bool ok = hour.FirstUses();
        const bench::Sample firstUses = hour.Settled(kIdleDeadlineMs);
        bench::Sample half;
        for (int round = 1; round <= kRounds && ok; ++round) {
            ok = hour.Round(round);
            if (round == kRounds / 2) half = hour.Settled(kIdleDeadlineMs);
            std::fprintf(stderr, "soak round %d: %.1f MB, %d threads, %ld s\n", round, Megabytes(program.ResidentKb()),
                         program.Threads(), ElapsedSince(program.StartedAt()) / 1000);
        }
        long afterFirst100 = 0, afterChanges = 0;
        ok = ok && SentenceChanges(program, afterFirst100, afterChanges);
        const bench::Sample end = hour.Settled(kIdleDeadlineMs);
        PrintThreads("at the end", hour.ThreadNames());
        const bench::Sample rest = hour.AtRest(kRestMs);
        PrintThreads("at rest", hour.ThreadNames());
        if (!ok || !program.Alive()) {
            state.SkipWithError("the program stopped answering during the soak");
            break;
        }
        const std::string output = program.Output();
        if (output.find("handler failed") != std::string::npos)
            std::fprintf(stderr, "the soak's program reported:\n%s\n", output.c_str());
        state.counters["start_MB"] = Megabytes(start.residentKb);
        state.counters["first_uses_MB"] = Megabytes(firstUses.residentKb);
        state.counters["half_MB"] = Megabytes(half.residentKb);
        state.counters["end_MB"] = Megabytes(end.residentKb);
        state.counters["end_minus_half_MB"] = Megabytes(end.residentKb - half.residentKb);
        state.counters["rest_MB"] = Megabytes(rest.residentKb);
        state.counters["start_threads"] = start.threads;
        state.counters["first_uses_threads"] = firstUses.threads;
        state.counters["end_threads"] = end.threads;
        state.counters["rest_threads"] = rest.threads;
        state.counters["changes_growth_MB"] = Megabytes(afterChanges - afterFirst100);
    }
}
BENCHMARK(BM_RealWindowSoak)->Unit(benchmark::kSecond)->Iterations(1);

// ---- start-up -----------------------------------------------------------------------

namespace fs = std::filesystem;

// Every lesson of the folder with its sentences in another order (the first one last), so
// the window opens on the same layout with other text where the sentences stand.
void RotateLessons(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "Book", error)) {
        if (entry.path().extension() != ".dat") continue;
        std::optional<std::string> text = base::ReadDocumentText(entry.path());
        if (!text || text->size() < 2 || text->front() != '*' || text->back() != '*') continue;
        const std::size_t firstEnd = text->find('*', 1);
        if (firstEnd == text->size() - 1) continue;  // one sentence: nothing to move
        const std::string rotated = text->substr(firstEnd) + text->substr(1, firstEnd);
        base::WriteDocumentText(entry.path(), rotated);
    }
}

// A window watched: its distinct looks, each with when it was first seen, until `endMs`.
struct Watched {
    std::vector<std::pair<double, bench::Frame>> looks;
    double endMs = 0;
    const bench::Frame& Settled() const { return looks.back().second; }
};

// Pixels that the window keeps changing by itself once it has started (a caret, a clock):
// those that differ among the looks on screen during the last `lastMs` of the watch.
std::vector<bool> Restless(const Watched& w, double lastMs) {
    const bench::Frame& last = w.Settled();
    std::vector<bool> restless(last.pixels.size(), false);
    for (std::size_t k = 0; k + 1 < w.looks.size(); ++k) {
        const bench::Frame& f = w.looks[k].second;
        const double gone = w.looks[k + 1].first;
        if (gone < w.endMs - lastMs || f.width != last.width || f.height != last.height) continue;
        for (std::size_t i = 0; i < f.pixels.size(); ++i)
            if (f.pixels[i] != last.pixels[i]) restless[i] = true;
    }
    return restless;
}

// Where the sentences are drawn: the pixels in which the settled window differs from the
// same window opened on the lessons with their sentences moved, less the restless ones.
std::vector<std::size_t> SentencePixels(const Watched& plain, const Watched& moved, double lastMs) {
    const bench::Frame& a = plain.Settled();
    const bench::Frame& b = moved.Settled();
    std::vector<std::size_t> where;
    if (a.width != b.width || a.height != b.height) return where;
    const std::vector<bool> restlessA = Restless(plain, lastMs), restlessB = Restless(moved, lastMs);
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (a.pixels[i] != b.pixels[i] && !restlessA[i] && !restlessB[i]) where.push_back(i);
    return where;
}

// The first look that shows the sentences as the settled window does; -1 when none does.
double FirstWithSentences(const Watched& w, const std::vector<std::size_t>& where) {
    const bench::Frame& settled = w.Settled();
    for (const auto& [at, f] : w.looks) {
        if (f.width != settled.width || f.height != settled.height) continue;
        if (std::all_of(where.begin(), where.end(), [&](std::size_t i) { return f.pixels[i] == settled.pixels[i]; }))
            return at;
    }
    return -1;
}

// From exec to the first frame in which the window shows its first sentence, median of
// several starts, each on a fresh copy of the demo folder. The window is watched until
// well after its start-up timers have run (3 s after it is shown); its last look is the
// settled one. Also: the time until the window is first shown at all.
void BM_RealWindowStartUpToFirstSentence(benchmark::State& state) {
    constexpr int kStarts = 7, kWatchMs = 3000;  // watched this long after the window is shown
    constexpr double kRestlessMs = 1200;         // a caret blinks twice a second, a clock ticks once
    auto display = DisplayOrSkip(state);
    if (!display) return;
    auto watch = [&](const std::function<void(const fs::path&)>& prepare, double* shownMs) {
        bench::RealProgram program(*display, prepare);
        Watched w;
        if (!program.WaitForWindow(kStartDeadlineMs)) return w;
        const long shown = ElapsedSince(program.StartedAt());
        if (shownMs) *shownMs = double(shown);
        w.endMs = double(shown + kWatchMs);
        w.looks = program.Watch(int(w.endMs));
        return w;
    };
    for (auto _ : state) {
        // The same window once on its own lessons and once on the moved ones shows where
        // the sentences are; the first start also warms the file cache, as a learner's
        // second start of the day.
        const auto plain = watch({}, nullptr);
        const auto moved = watch(RotateLessons, nullptr);
        if (plain.looks.empty() || moved.looks.empty()) {
            state.SkipWithError("the program's window did not come up");
            break;
        }
        const std::vector<std::size_t> where = SentencePixels(plain, moved, kRestlessMs);
        if (where.empty()) {
            state.SkipWithError("the window shows no sentence that the moved lessons change");
            break;
        }
        std::vector<double> toSentence, toWindow;
        for (int i = 0; i < kStarts; ++i) {
            double shown = 0;
            const Watched w = watch({}, &shown);
            if (w.looks.empty()) continue;
            const double at = FirstWithSentences(w, where);
            if (at < 0) continue;
            toSentence.push_back(at);
            toWindow.push_back(shown);
        }
        if (toSentence.size() < kStarts / 2 + 1) {
            state.SkipWithError("most starts never showed the sentence");
            break;
        }
        const double median = Median(toSentence);
        state.SetIterationTime(median / 1000);
        state.counters["median_ms"] = median;
        state.counters["min_ms"] = *std::min_element(toSentence.begin(), toSentence.end());
        state.counters["max_ms"] = *std::max_element(toSentence.begin(), toSentence.end());
        state.counters["window_shown_ms"] = Median(toWindow);
        state.counters["sentence_pixels"] = double(where.size());
    }
}
BENCHMARK(BM_RealWindowStartUpToFirstSentence)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace bench_real_window
