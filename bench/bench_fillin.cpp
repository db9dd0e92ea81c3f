// The practice word: its choice, which runs for every sentence shown (60-token sentence;
// goal: under 0.5 ms), and the step to the next key word 900 sentences on in a lesson of
// 1000 (goal: under 5 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "app/main_form.h"
#include "bench_lesson.h"
#include "fillin/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "study_lesson.h"

namespace bench_fillin {

void BM_GetWord(benchmark::State& state) {
    bench::StudyLesson lesson("getword", bench::LongSentenceLessonOf(2, 60), 100);
    app::MainForm& m = *lesson.form;
    m.modes.TabImage_Click(modes::ModeCurrentWord);
    for (auto _ : state) {
        m.fillin.GetWord();
        benchmark::DoNotOptimize(m.fillin.CurrentWriteIndex);
    }
    if (m.fillin.CurrentWriteIndex < 1) state.SkipWithError("no practice word chosen");
}
BENCHMARK(BM_GetWord)->Unit(benchmark::kMicrosecond);

// 1000 sentences whose only key words stand in sentences 100 and 1000.
std::string FarKeyWordLesson() {
    std::string text = "*";
    for (int i = 1; i <= 1000; ++i) {
        const std::string mark = i == 100 || i == 1000 ? "◆" : "";
        const std::string n = std::to_string(i);
        text += "^Could$could$$$$$^ ^you$you$$$$$^ ^tell$tell$" + mark +
                "$$$$^ ^me$me$$$$$^ ^the$the$$$$$^ "
                "^way$way$$$$$^?^#你能告诉我路吗？#" +
                n + ".25#" + n + ".75#####*";
    }
    return text;
}

void BM_NextKeyWord1000(benchmark::State& state) {
    bench::StudyLesson lesson("nextkeyword", FarKeyWordLesson(), 1100);
    app::MainForm& m = *lesson.form;
    m.modes.TabImage_Click(modes::ModeCurrentWord);
    for (auto _ : state) {
        state.PauseTiming();
        m.CurrentSentence = 100;
        m.presenter.ShowCurrentSen();
        m.fillin.GetWord();
        state.ResumeTiming();
        m.fillin.NextKeyWord();
        if (m.CurrentSentence != 1000) {
            state.SkipWithError("the next key word was not found 900 sentences on");
            break;
        }
    }
}
BENCHMARK(BM_NextKeyWord1000)->Unit(benchmark::kMillisecond);

}  // namespace bench_fillin
