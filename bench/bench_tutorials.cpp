// Opening the grammar tutorial: its 219 nodes added and expanded, the remembered text
// loaded and the first node of its name searched for, on the headless front end.
#include <benchmark/benchmark.h>

#include "app/main_form.h"
#include "base/document.h"
#include "bench_lesson.h"
#include "bench_window.h"
#include "tutorials/face.h"
#include "tutorials/grammar_form.h"

namespace bench_tutorials {

void BM_GrammarTutorialOpen(benchmark::State& state) {
    bench::LessonWindow w("grammar", bench::LessonOf(3, false));
    app::MainForm& m = w.m;
    const auto grammar = m.programFolder.Root() / "SETTING" / "Grammar";
    std::filesystem::create_directories(grammar);
    std::string text;
    for (int i = 0; i < 200; ++i) text += "情态动词 must 表示推测：He must be at home now.\r\n";
    base::WriteDocumentText(grammar / "比较need和dare.txt", text);
    // The last node of the tree: the search walks all of it.
    m.tutorials.GraLesson = "比较need和dare";
    tutorials::Form5& g = m.tutorials.Form5;
    for (auto _ : state) {
        m.tutorials.ShowGrammarTutorial();
        if (g.TreeView1.NodeCount() != 219 || !g.TreeView1.SelectedItem() || g.RichTextBox1.Text().empty()) {
            state.SkipWithError("the tutorial did not open at its text");
            break;
        }
        state.PauseTiming();
        g.Unload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GrammarTutorialOpen)->Unit(benchmark::kMillisecond);

}  // namespace bench_tutorials
