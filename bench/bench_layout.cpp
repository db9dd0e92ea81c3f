// Laying the whole window out again: the maximise and the restore command with a
// 1,000-sentence lesson whose current sentence has 60 tokens, on headless metrics.
// Goal: under 50 ms each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/main_form.h"
#include "base/document.h"
#include "bench_lesson.h"
#include "content/content.h"
#include "layout/layout.h"
#include "platform/headless/headless_services.h"
#include "ui/headless/headless_environment.h"

namespace {

namespace fs = std::filesystem;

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
    const fs::path root = fs::temp_directory_path() / ("tavrilo-bench-layout-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Book" / "英语口语8000句");
    fs::create_directories(root / "SETTING" / "BookList");
    const std::string lesson = "*" + LongSentence() + bench::LessonOf(999, true);
    base::WriteDocumentText(root / "Book" / "英语口语8000句" / "1.dat", lesson);
    base::WriteDocumentText(root / "SETTING" / "BookList" / "英语口语8000句.dat", "^第一课^");
    {
        ui::HeadlessEnvironment env;
        auto platform = platform::headless::MakeHeadlessServices(
            env.clock, [&env](std::int64_t due, platform::Task task) { env.loop.PostAt(due, std::move(task)); });
        app::MainForm m(env, platform.services, base::ProgramFolder(root));
        m.content.bkw();
        m.NodeIndex = 2;
        m.content.GetNodeLesson();
        m.content.LoadData();
        if (m.AllSenCount != 1000) state.SkipWithError("the lesson did not load");
        // The other state first, so that every run changes the state.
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
            benchmark::DoNotOptimize(m.SenWordLabel[60].Top());
        }
    }
    fs::remove_all(root);
}

void BM_WindowRelayout1000(benchmark::State& state) { Relayout(state, state.range(0) == 1); }
BENCHMARK(BM_WindowRelayout1000)->ArgName("maximise")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
