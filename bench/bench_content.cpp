// Loading a lesson of 1,000 (and of 5,000) sentences from its RTF file into the in-memory
// lesson, the whole LoadData as a tree click runs it (after a first load has made the
// controls). Each sentence has 20 full-text word labels, so the larger lesson needs
// 100,000 of them.
#include <benchmark/benchmark.h>

#include "app/main_form.h"
#include "bench_lesson.h"
#include "bench_window.h"
#include "content/face.h"

namespace bench_content {

void LessonLoad(benchmark::State& state, int sentences) {
    bench::LessonWindow w("content", bench::LessonOf(sentences, true));  // the first load creates the rows and labels
    app::MainForm& m = w.m;
    if (m.AllSenCount != sentences) state.SkipWithError("the lesson did not load");
    for (auto _ : state) {
        m.CurrentSentence = 1;
        m.content.LoadData();
        benchmark::DoNotOptimize(m.AllWordCount);
    }
}
void BM_LessonLoad1000(benchmark::State& state) { LessonLoad(state, 1000); }
void BM_LessonLoad5000(benchmark::State& state) { LessonLoad(state, 5000); }
BENCHMARK(BM_LessonLoad1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LessonLoad5000)->Unit(benchmark::kMillisecond);

}  // namespace bench_content
