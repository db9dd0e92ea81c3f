// Choosing the full-text English font on a loaded 1,000-sentence lesson (20 word labels a
// sentence): the dialog answered by script, the fonts set on every row, and the lesson
// loaded and laid out again. Goal: under 100 ms.
#include <benchmark/benchmark.h>

#include "app/main_form.h"
#include "bench_lesson.h"
#include "bench_window.h"
#include "fonts/face.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "ui/headless/headless_services.h"

namespace bench_fonts {

void BM_FullTextFontChange1000(benchmark::State& state) {
    bench::LessonWindow w("fonts", bench::LessonOf(1000, true));
    app::MainForm& m = w.m;
    if (m.AllSenCount != 1000) state.SkipWithError("the lesson did not load");
    auto& desktop = static_cast<ui::HeadlessServices&>(m.env.Desktop());
    bool larger = false;
    for (auto _ : state) {
        // Another size each time, so every label really changes.
        larger = !larger;
        desktop.fontAnswers.push_back(ui::Font{"Times New Roman", larger ? 20.0 : 14.25});
        m.fonts.AllFontSize_Click(0);
        benchmark::DoNotOptimize(m.fullTextView.AllWordMainPicture.Height());
    }
    if (m.fullTextWords.AllWordTextLabel[m.AllWordCount].Font().Size != (larger ? 20.0 : 14.25))
        state.SkipWithError("the font did not reach the last word");
}
BENCHMARK(BM_FullTextFontChange1000)->Unit(benchmark::kMillisecond);

}  // namespace bench_fonts
