// Loading a lesson of 1,000 (and of 5,000) sentences from its RTF file into the in-memory
// lesson, the whole LoadData as a tree click runs it (after a first load has made the
// controls). Each sentence has 20 full-text word labels, so the larger lesson needs
// 100,000 of them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/main_form.h"
#include "bench_lesson.h"
#include "base/document.h"
#include "content/content.h"
#include "platform/headless/headless_services.h"
#include "ui/headless/headless_environment.h"

namespace {

namespace fs = std::filesystem;

void LessonLoad(benchmark::State& state, int sentences) {
    const fs::path root = fs::temp_directory_path() / ("tavrilo-bench-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Book" / "英语口语8000句");
    fs::create_directories(root / "SETTING" / "BookList");
    base::WriteDocumentText(root / "Book" / "英语口语8000句" / "1.dat", bench::LessonOf(sentences, true));
    base::WriteDocumentText(root / "SETTING" / "BookList" / "英语口语8000句.dat", "^第一课^");
    {
        ui::HeadlessEnvironment env;
        auto platform = platform::headless::MakeHeadlessServices(
            env.clock, [&env](std::int64_t due, platform::Task task) { env.loop.PostAt(due, std::move(task)); });
        app::MainForm m(env, platform.services, base::ProgramFolder(root));
        m.content.bkw();
        m.NodeIndex = 2;
        m.content.GetNodeLesson();
        m.content.LoadData();  // the first load creates the rows and labels
        if (m.AllSenCount != sentences) state.SkipWithError("the lesson did not load");
        for (auto _ : state) {
            m.SenIndex = 1;
            m.content.LoadData();
            benchmark::DoNotOptimize(m.AllWordCount);
        }
    }
    fs::remove_all(root);
}
void BM_LessonLoad1000(benchmark::State& state) { LessonLoad(state, 1000); }
void BM_LessonLoad5000(benchmark::State& state) { LessonLoad(state, 5000); }
BENCHMARK(BM_LessonLoad1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LessonLoad5000)->Unit(benchmark::kMillisecond);

}  // namespace
