// Word dictation and the results page: one keystroke that ends a word, through the typing
// check to the next blank of a 60-token sentence (goal: under 1 ms), and the course clear
// of 100 lessons of 40 sentences (goal: under 2 s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/main_form.h"
#include "base/document.h"
#include "bench_lesson.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "study_lesson.h"

namespace bench_dictation {

namespace fs = std::filesystem;

// The folder name of the course under both Book and Sound; in Book, lesson k of the course is
// k.dat.
constexpr const char* kCourse = "英语口语8000句";

// The key-press handler runs first and can set key to 0 to swallow the character; otherwise the
// box then receives it as typed text.
void TypeKey(ui::TextBox& box, char c) {
    int key = c;
    box.RaiseKeyPress(key);
    if (key != 0) box.TypeCharacter(key, std::string(1, c));
}

void BM_WordDictationKeystroke(benchmark::State& state) {
    bench::StudyLesson lesson("dictation", bench::LongSentenceLessonOf(2, 60), 100, {1, true});
    app::MainForm& m = *lesson.form;
    m.dictation.WriteMode = modes::Row(modes::ModeWriteWord).dictation.writeMode;
    m.modes.TabImage_Click(modes::ModeWriteWord);
    m.modes.WriteReadCount = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The library chooses the number of passes, which can outrun the 30 words of the sentence.
        // Once the tip for a finished sentence is up, WriteToRest runs, untimed, before the next
        // blank is looked up.
        if (m.dictationElements.WriteSenDoneTip().Visible()) m.dictation.WriteToRest();
        const int blank = m.presenter.WriteWordIndex;
        const std::string word = m.wordDictationRow.WriteWordLabel[blank].Caption();
        // The whole word goes in untimed, with the caret at its end, so that the timed part is the
        // closing space alone.
        m.wordDictation.WriteWordText.SetText(word);
        m.wordDictation.WriteWordText.SetSelStart(int(word.size()));
        state.ResumeTiming();
        TypeKey(m.wordDictation.WriteWordText, ' ');
        // The last word has no next blank to move to, so there the tip counts as success.
        if (m.presenter.WriteWordIndex == blank && !m.dictationElements.WriteSenDoneTip().Visible()) {
            state.SkipWithError("the keystroke did not move on to the next blank");
            break;
        }
    }
}
BENCHMARK(BM_WordDictationKeystroke)->Unit(benchmark::kMicrosecond);

void BM_ClearCourseResults(benchmark::State& state) {
    constexpr int kLessons = 100;
    const std::string passed = bench::LessonOf(40, true);
    bench::StudyLesson lesson("dictation", passed, 100, {kLessons, true});
    app::MainForm& m = *lesson.form;
    const fs::path book = lesson.root / "Book" / kCourse;
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing takes the passes out of the files, so they are written anew, untimed, before
        // each clear. With every 3rd of 40 sentences passed (3, 6, up to 39), a lesson holds 13
        // passes and the course 1,300.
        for (int k = 1; k <= kLessons; ++k) base::WriteDocumentText(book / (std::to_string(k) + ".dat"), passed);
        state.ResumeTiming();
        dictation::InsideOf(m.dictation).ClearBookResults();
        state.PauseTiming();
        const auto last = base::ReadDocumentText(book / (std::to_string(kLessons) + ".dat"));
        // A passed sentence without a note has an empty note field and then 1: sentence 3 is
        // stored ending in 3.75##1#*. A file that cannot be read fails the check as well.
        if (!last || last->find("##1#") != std::string::npos) {
            state.SkipWithError("a lesson kept its passes");
            break;
        }
        lesson.platform.handles.media->SetLength((lesson.root / "Sound" / kCourse / "1.mp3").string(), 100);
        // PauseTiming at the top of the next pass needs a running timer.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClearCourseResults)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace bench_dictation
