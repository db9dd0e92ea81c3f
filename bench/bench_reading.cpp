// Laying out the full-text page of a 1,000-sentence lesson (20 word labels a sentence),
// with the Chinese lines and the translation rows, on headless metrics. Goal: under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/main_form.h"
#include "base/document.h"
#include "bench_lesson.h"
#include "content/face.h"
#include "platform/headless/headless_services.h"
#include "practice/translation_page_controls.h"
#include "reading/face.h"
#include "reading/full_text_view_controls.h"
#include "ui/headless/headless_environment.h"

namespace bench_reading {

namespace fs = std::filesystem;

// Writes a one-lesson course to a scratch folder and loads it through the form's own content
// calls; only the layout call and the height read after it are timed.
void BM_FullTextLayout1000(benchmark::State& state) {
    // The process id keeps two runs at the same time apart, and the removal clears what an earlier
    // run with the same id left.
    const fs::path root = fs::temp_directory_path() / ("tavrilo-bench-reading-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Book" / "英语口语8000句");
    fs::create_directories(root / "SETTING" / "BookList");
    base::WriteDocumentText(root / "Book" / "英语口语8000句" / "1.dat", bench::LessonOf(1000, true));
    base::WriteDocumentText(root / "SETTING" / "BookList" / "英语口语8000句.dat", "^第一课^");
    {
        // The inner block destroys the form and its environment before the folder is removed. The
        // environment comes first because the scheduler lambda refers to it.
        ui::HeadlessEnvironment env;
        auto platform = platform::headless::MakeHeadlessServices(
            env.clock, [&env](std::int64_t due, platform::Task task) { env.loop.PostAt(due, std::move(task)); });
        app::MainForm m(env, platform.services, base::ProgramFolder(root));
        // Both page widths are fixed before loading, so every run lays out on the same width.
        m.fullTextView.AllWordTextPicture.SetWidth(9000);
        m.translationPage.MainPicture.SetWidth(9000);
        m.content.FillCourseTree();
        m.NodeIndex = 2;
        m.content.GetNodeLesson();
        m.content.LoadData();
        if (m.AllSenCount != 1000) state.SkipWithError("the lesson did not load");
        for (auto _ : state) {
            m.reading.ShowEnglishChinese();
            // Reading the height keeps the layout's result in use.
            benchmark::DoNotOptimize(m.fullTextView.AllWordMainPicture.Height());
        }
    }
    fs::remove_all(root);
}
BENCHMARK(BM_FullTextLayout1000)->Unit(benchmark::kMillisecond);

}  // namespace bench_reading
