// The study modes' keys and tabs on a loaded 1,000-sentence lesson of 60-token sentences:
// Page Down in sentence study to the next sentence shown and playing, and the eleven tabs
// clicked in turn. Keys and tabs must answer at once.
#include <benchmark/benchmark.h>

#include <string>

#include "app/main_form.h"
#include "bench_lesson.h"
#include "dictation/face.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "reading/face.h"
#include "study_lesson.h"

namespace bench_modes {

constexpr int kSentences = 1000, kTokens = 60;

// A window on the default engine with the lesson loaded and its recording there.
struct StudyLesson : bench::StudyLesson {
    StudyLesson() : bench::StudyLesson("modes", bench::LongSentenceLessonOf(kSentences, kTokens), kSentences + 10) {}
};

void BM_KeyToNextSentence(benchmark::State& state) {
    StudyLesson lesson;
    app::MainForm& m = *lesson.form;
    if (m.AllSenCount != kSentences) state.SkipWithError("the lesson did not load");
    m.modes.TabImage_Click(modes::ModeSen);
    m.modes.SenReadCount = 1;
    for (auto _ : state) {
        if (m.CurrentSentence == kSentences) {
            state.PauseTiming();
            m.reading.GoToFirstSentence();
            state.ResumeTiming();
        }
        const int before = m.CurrentSentence;
        m.DispatchKeyDown(ui::key::PageDown, 0);
        m.DispatchKeyUp(ui::key::PageDown, 0);
        if (m.CurrentSentence != before + 1 || !lesson.Playing()) {
            state.SkipWithError("the next sentence is not shown and playing");
            break;
        }
    }
}
BENCHMARK(BM_KeyToNextSentence)->Unit(benchmark::kMicrosecond);

void BM_TabCycle(benchmark::State& state) {
    StudyLesson lesson;
    app::MainForm& m = *lesson.form;
    m.CurrentBook = "走遍美国";  // the video tab is there too
    m.modes.ModeSelect();
    for (auto _ : state) {
        for (const modes::ModeRow& row : modes::Rows()) {
            if (!row.tab) continue;
            if (row.dictation.writeMode) m.dictation.WriteMode = row.dictation.writeMode;
            m.modes.TabImage_Click(row.mode);
        }
        benchmark::DoNotOptimize(m.ModeIndex);
    }
}
BENCHMARK(BM_TabCycle)->Unit(benchmark::kMillisecond);

}  // namespace bench_modes
