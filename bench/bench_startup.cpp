// Start-up as the program runs it, headless: the main window's Form_Load with a full
// settings file, a saved lesson of 1,000 sentences and a dictionary of 50,000 entries,
// until the first sentence is shown. And SetDat, the exit's writing of the settings file
// with 1 MB of study data.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/main_form.h"
#include "app/settings_fields.h"
#include "base/document.h"
#include "bench_lesson.h"
#include "platform/headless/headless_services.h"
#include "scores/face.h"
#include "ui/headless/headless_environment.h"

namespace bench_startup {

namespace fs = std::filesystem;

// Each entry opens with its own "$" and nothing closes the last one: DictionaryOf(2) gives word0's
// entry, then word1's, each behind a "$". The running number keeps the headwords distinct.
std::string DictionaryOf(int entries) {
    std::string text;
    for (int i = 0; i < entries; ++i) text += "$word" + std::to_string(i) + "[wɜːd]n. 单词；话语";
    return text;
}

// A program folder whose first lesson is the large one.
class StartUpFolder {
public:
    // The process id in the name keeps two runs at the same time apart, and a leftover folder
    // under the same name is cleared before the new one is filled.
    StartUpFolder() : root(fs::temp_directory_path() / ("tavrilo-bench-start-" + std::to_string(getpid()))) {
        fs::remove_all(root);
        fs::create_directories(root / "Book" / "英语口语8000句");
        fs::create_directories(root / "SETTING" / "BookList");
        base::WriteDocumentText(root / "Book" / "英语口语8000句" / "1.dat", bench::LessonOf(1000, false));
        // The list names two lessons, but only 1.dat is written above, so lesson 1 is the one with
        // text to open.
        base::WriteDocumentText(root / "SETTING" / "BookList" / "英语口语8000句.dat", "^第一课^第二课^");
        base::WriteDocumentText(root / "SETTING" / "lib.dll", DictionaryOf(50000));
        base::WriteDocumentText(root / "SETTING" / "SetFile.dat", app::settings::DefaultSettingsText());
        base::WriteDocumentText(root / "SETTING" / "StudyData.dat", "*英语口语8000句~1~1*");
        base::WriteDocumentText(root / "SETTING" / "WordData.dat", "*could*");
    }
    ~StartUpFolder() { fs::remove_all(root); }
    const fs::path root;
};

// Member order matters: the services are built on env's clock and the form on both, and
// destruction runs the other way, form first. The callback keeps this, so a Program has to stay at
// the address where it was built.
struct Program {
    explicit Program(const fs::path& root)
        : platform(platform::headless::MakeHeadlessServices(
              env.clock, [this](std::int64_t due, platform::Task task) { env.loop.PostAt(due, std::move(task)); })),
          form(std::make_unique<app::MainForm>(env, platform.services, base::ProgramFolder(root))) {}
    ui::HeadlessEnvironment env;
    platform::headless::HeadlessSet platform;
    std::unique_ptr<app::MainForm> form;
};

// Only Load is timed. Each pass builds a new window on the same folder, and building it, checking
// it and taking it down all happen with the timer paused.
void BM_StartUpToFirstSentence(benchmark::State& state) {
    StartUpFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>(folder.root);
        state.ResumeTiming();
        program->form->Load();
        state.PauseTiming();
        // The 1000 must match the lesson size that StartUpFolder writes.
        if (program->form->AllSenCount != 1000 || program->form->CurrentSentence != 1) {
            state.SkipWithError("the lesson did not open");
            break;
        }
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstSentence)->Unit(benchmark::kMillisecond);

void BM_SetDatWithOneMegabyteOfStudyData(benchmark::State& state) {
    StartUpFolder folder;
    Program program(folder.root);
    app::MainForm& m = *program.form;
    m.Load();
    std::string study = "*";
    // Neighbouring records share one "*", and the lesson number wraps at 300, so record 300 ends
    // in "~0~300*". The loop stops at the first record that brings the text to 1,048,576 bytes or
    // more.
    for (int i = 0; study.size() < 1024 * 1024; ++i)
        study += "英语口语8000句~" + std::to_string(i % 300) + "~" + std::to_string(i) + "*";
    m.scores.StudyDataText = study;
    m.scores.WordDataText = "*could*you*tell*";
    for (auto _ : state) {
        m.SetDat();
        benchmark::DoNotOptimize(m.SettingsText.size());
    }
}
BENCHMARK(BM_SetDatWithOneMegabyteOfStudyData)->Unit(benchmark::kMillisecond);

}  // namespace bench_startup
