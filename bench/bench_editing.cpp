// The bulk import of 200 sentence pairs (and of 10,000 lines, 5,000 pairs) into an empty
// custom lesson: each pair encoded and appended to the lesson, which is saved and opened in
// the main window.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/main_form.h"
#include "base/document.h"
#include "bench_lesson.h"
#include "content/face.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/face.h"
#include "study_lesson.h"

namespace bench_editing {

// One name serves as the title list's file name, the lesson folder, the picked course and the
// course expected to be open afterwards.
constexpr const char* kBook = "[自建]课本1";

void BulkImport(benchmark::State& state, int pairs) {
    bench::StudyLesson lesson("bulk-import", bench::LessonOf(3, false), 60);
    app::MainForm& m = *lesson.form;
    namespace fs = std::filesystem;
    // Gives the course 100 titles between ^ marks: ^第1课^第2课^ and so on to 第100课^.
    std::string titles = "^";
    for (int k = 1; k <= 100; ++k) titles += "第" + std::to_string(k) + "课^";
    base::WriteDocumentText(lesson.root / "SETTING" / "BookList" / (std::string(kBook) + ".dat"), titles);
    const fs::path lessonFile = lesson.root / "Book" / kBook / "1.dat";
    // Makes the folder but no lesson file. The tree is filled after the list and the folder are on
    // disk.
    fs::create_directories(lessonFile.parent_path());
    m.content.FillCourseTree();
    m.content.LoadPickNode();
    std::string text;
    // A pair is two lines, the English and then its Chinese, so 5,000 pairs make 10,000 lines.
    for (int i = 1; i <= pairs; ++i)
        text +=
            "Sentence number " + std::to_string(i) + " is here for the lesson.\r\n第" + std::to_string(i) + "句。\r\n";
    editing::AddSentenceForm& add = m.editing.Form8();
    editing::BulkImportForm& bulk = m.editing.Form10();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, the pairs would be appended to those of the pass before and the count
        // would go past the expected one. On the first pass there is no file, which remove accepts
        // without an error.
        fs::remove(lessonFile);
        m.PickBook = kBook;
        // Lesson 1 of the picked course, the 1.dat just removed.
        m.content.PickIndex = 1;
        add.Show(false, &m);
        bulk.Show(false, &m);
        bulk.Text1.SetText(text);
        state.ResumeTiming();
        bulk.Command1.RaiseClick();
        // Checks both the number of sentences and the open course, so that an import that loses
        // pairs or leaves another course open ends the run with an error instead of a time.
        if (m.AllSenCount != pairs || m.CurrentBook != kBook) {
            state.SkipWithError("the pairs did not all reach the lesson");
            break;
        }
    }
}
void BM_BulkImport200(benchmark::State& state) { BulkImport(state, 200); }
void BM_BulkImport10000(benchmark::State& state) { BulkImport(state, 5000); }  // lines, two a pair
BENCHMARK(BM_BulkImport200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulkImport10000)->Unit(benchmark::kMillisecond);

}  // namespace bench_editing
