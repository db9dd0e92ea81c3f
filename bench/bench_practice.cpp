// The practice panels: translation practice covers every row anew on a reset, a window
// re-layout or a switch of the full text's Chinese lines; word ordering sorts and lays
// out the choices for every sentence shown.
#include <benchmark/benchmark.h>

#include "app/controls/lesson_texts.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "bench_lesson.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "practice/face.h"
#include "practice/ordering_choice_controls.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/full_text_view_controls.h"
#include "study_lesson.h"

namespace bench_practice {

// PointToRest on a 1,000-sentence lesson in the listening mode, every row uncovered before:
// both cells of every row covered again.
void BM_PointToRest1000(benchmark::State& state) {
    bench::StudyLesson lesson("practice-rows", bench::LessonOf(1000, false), 1001);
    app::MainForm& m = *lesson.form;
    if (m.AllSenCount != 1000) state.SkipWithError("the lesson did not load");
    m.ModeIndex = modes::ModeText;
    m.modes.ModeSelect();
    m.practice.PointEnglishChinese();
    const long page = m.fullTextView.AllWordTextPicture.BackColor();
    for (auto _ : state) {
        // The learner has uncovered every row since the last reset.
        state.PauseTiming();
        for (int i = 1; i <= m.AllSenCount; ++i) {
            m.lessonTexts.Text2[i].SetForeColor(m.lessonTexts.Text2[0].ForeColor());
            m.lessonTexts.Text2[i].SetBackColor(page);
            m.lessonTexts.ChineseTextLabel[i].SetForeColor(m.lessonTexts.ChineseTextLabel[0].ForeColor());
            m.lessonTexts.ChineseTextLabel[i].SetBackStyle(ui::Transparent);
            m.lessonTexts.ChinesePointLabel[i].SetBackStyle(ui::Transparent);
        }
        state.ResumeTiming();
        m.practice.PointToRest();
    }
    int covered = 0;
    for (int i = 1; i <= m.AllSenCount; ++i)
        covered += m.lessonTexts.Text2[i].ForeColor() == m.presenterElements.EnglishCoverColorLabel().BackColor() &&
                   m.lessonTexts.ChineseTextLabel[i].ForeColor() == m.lessonTexts.ChineseTextLabel[0].BackColor();
    state.counters["rows covered"] = covered;
    if (!state.error_occurred() && covered != m.AllSenCount) state.SkipWithError("PointToRest did not cover every row");
}
BENCHMARK(BM_PointToRest1000)->Unit(benchmark::kMillisecond);

// ShowClickSet on a sentence of 60 words (120 tokens), the choices captioned in sentence
// order first as the presenter leaves them (the captioning is timed too).
void BM_ShowClickSet60(benchmark::State& state) {
    bench::StudyLesson lesson("practice-order", bench::LongSentenceLessonOf(2, 120), 100);
    app::MainForm& m = *lesson.form;
    m.ModeIndex = modes::ModeOrder;
    m.modes.ModeSelect();
    const int n = m.presenter.BlankCount;
    if (m.AllSenCount != 2 || n != 60) state.SkipWithError("the sentence's choices were not laid out");
    std::vector<std::string> inSentenceOrder;
    for (int k = 1; k <= n; ++k) inSentenceOrder.push_back(m.wordRows.SenWordLabel[2 * k - 1].Caption());
    for (auto _ : state) {
        for (int k = 1; k <= n; ++k)
            m.orderingChoices.ShowClickLabel[k].SetCaption(inSentenceOrder[std::size_t(k - 1)]);
        m.practice.ShowClickSet();
    }
    state.counters["choices"] = n;
}
BENCHMARK(BM_ShowClickSet60)->Unit(benchmark::kMicrosecond);

}  // namespace bench_practice
