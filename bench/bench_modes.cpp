// The study modes' keys and tabs on a loaded 1,000-sentence lesson of 60-token sentences:
// Page Down in sentence study to the next sentence shown and playing, and the eleven tabs
// clicked in turn. Keys and tabs must answer at once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/main_form.h"
#include "audio/audio.h"
#include "base/document.h"
#include "bench_lesson.h"
#include "content/content.h"
#include "dictation/dictation.h"
#include "modes/mode_table.h"
#include "modes/modes.h"
#include "platform/headless/headless_services.h"
#include "reading/reading.h"
#include "ui/headless/headless_environment.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSentences = 1000, kTokens = 60;

// A window on the default engine with the lesson loaded and its recording there.
struct StudyLesson {
    fs::path root = fs::temp_directory_path() / ("tavrilo-bench-modes-" + std::to_string(getpid()));
    ui::HeadlessEnvironment env;
    platform::headless::HeadlessSet platform = platform::headless::MakeHeadlessServices(
        env.clock, [this](std::int64_t due, platform::Task task) { env.loop.PostAt(due, std::move(task)); });
    std::unique_ptr<app::MainForm> form;

    StudyLesson() {
        fs::remove_all(root);
        fs::create_directories(root / "Book" / "英语口语8000句");
        fs::create_directories(root / "SETTING" / "BookList");
        fs::create_directories(root / "Sound" / "英语口语8000句");
        base::WriteDocumentText(root / "Book" / "英语口语8000句" / "1.dat", bench::LongSentenceLessonOf(kSentences, kTokens));
        base::WriteDocumentText(root / "SETTING" / "BookList" / "英语口语8000句.dat", "^第一课^");
        const fs::path sound = root / "Sound" / "英语口语8000句" / "1.mp3";
        std::ofstream(sound) << "fake";
        platform.handles.media->SetLength(sound.string(), kSentences + 10);
        form = std::make_unique<app::MainForm>(env, platform.services, base::ProgramFolder(root));
        app::MainForm& m = *form;
        m.audio.videoForm.Load();
        m.content.bkw();
        m.NodeIndex = 2;
        m.content.GetNodeLesson();
        m.content.LoadData();
        m.Show();
    }
    ~StudyLesson() {
        form.reset();
        fs::remove_all(root);
    }
    bool Playing() const {
        const platform::MediaPlayer* p = form->audio.LessonMediaPlayer();
        return p && p->GetPlayState() == platform::PlayState::Playing;
    }
};

void BM_KeyToNextSentence(benchmark::State& state) {
    StudyLesson lesson;
    app::MainForm& m = *lesson.form;
    if (m.AllSenCount != kSentences) state.SkipWithError("the lesson did not load");
    m.modes.TabImage_Click(modes::ModeSen);
    m.modes.SenReadCount = 1;
    for (auto _ : state) {
        if (m.f == kSentences) {
            state.PauseTiming();
            m.reading.SenFrist();
            state.ResumeTiming();
        }
        const int before = m.f;
        m.DispatchKeyDown(ui::key::PageDown, 0);
        m.DispatchKeyUp(ui::key::PageDown, 0);
        if (m.f != before + 1 || !lesson.Playing()) state.SkipWithError("the next sentence is not shown and playing");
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

}  // namespace
