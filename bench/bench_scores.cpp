// Counting a finished sentence play against a study-data text of 100,000 keys: one search
// of the whole text, the key found at its end. Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/main_form.h"
#include "platform/headless/headless_services.h"
#include "scores/face.h"
#include "ui/headless/headless_environment.h"

namespace bench_scores {

namespace fs = std::filesystem;

void BM_SenStudyAdd100k(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("tavrilo-bench-scores-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "SETTING");
    {
        ui::HeadlessEnvironment env;
        auto platform = platform::headless::MakeHeadlessServices(
            env.clock, [&env](std::int64_t due, platform::Task task) { env.loop.PostAt(due, std::move(task)); });
        app::MainForm m(env, platform.services, base::ProgramFolder(root));
        std::string text = "*";
        for (int i = 0; i < 100000; ++i) text += std::to_string(1000000 + i) + "*";
        m.scores.StudyDataText = std::move(text);
        m.NodeIndex = 99;
        m.CurrentSentence = 7;
        m.scores.SenStudyAdd();  // its key now stands last
        for (auto _ : state) {
            m.scores.SenStudyAdd();
            benchmark::DoNotOptimize(m.scores.SpokenNum);
        }
        if (m.scores.StudyDataText.size() < 800000) state.SkipWithError("the study data did not hold its keys");
    }
    fs::remove_all(root);
}
BENCHMARK(BM_SenStudyAdd100k)->Unit(benchmark::kMicrosecond);

}  // namespace bench_scores
