// Laying the whole window out again: the maximise and the restore command with a
// 1,000-sentence lesson whose current sentence has 60 tokens, on headless metrics.
// Goal: under 50 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "bench_lesson.h"
#include "bench_window.h"
#include "layout/face.h"

namespace bench_layout {

// Sentence 1 with 30 words and the spaces between them, the full stop making 60 tokens.
std::string LongSentence() {
    std::string english;
    for (int i = 1; i <= 30; ++i) {
        const std::string w = "word" + std::string(1, char('a' + (i - 1) % 26));
        english += (i > 1 ? "^ " : "") + std::string("^") + w + "$" + w + "$$$$$";
    }
    return english + "^.^#很长的一句话。#0.2#0.9#####";
}

void Relayout(benchmark::State& state, bool maximise) {
    bench::LessonWindow w("layout", "*" + LongSentence() + bench::LessonOf(999, true));
    app::MainForm& m = w.m;
    if (m.AllSenCount != 1000) state.SkipWithError("the lesson did not load");
    // Each run changes the state: the other state is put in force, untimed, before it.
    m.layout.MaxCommand_Click();
    for (auto _ : state) {
        state.PauseTiming();
        if (maximise) {
            m.layout.NormalCommand_Click();
        } else {
            m.layout.MaxCommand_Click();
        }
        state.ResumeTiming();
        if (maximise) {
            m.layout.MaxCommand_Click();
        } else {
            m.layout.NormalCommand_Click();
        }
        benchmark::DoNotOptimize(m.wordRows.SenWordLabel[60].Top());
    }
}

void BM_WindowRelayout1000(benchmark::State& state) { Relayout(state, state.range(0) == 1); }
BENCHMARK(BM_WindowRelayout1000)->ArgName("maximise")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace bench_layout
