// The word menu's key-word item on the full-text page of a 1,000-sentence lesson holding
// 300 key words: one toggle marks (or, the next time, unmarks) a word of sentence 500,
// saves the whole lesson and rebuilds the word list.
#include <benchmark/benchmark.h>

#include "app/main_form.h"
#include "bench_lesson.h"
#include "dictionary/face.h"
#include "dictionary/menu_entries.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "study_lesson.h"

namespace bench_key_words {

constexpr int kSentences = 1000, kKeyWords = 300;
constexpr int kSentence = 500, kToken = 7;  // "me"

void BM_KeyWordToggle1000(benchmark::State& state) {
    bench::StudyLesson lesson("key-words", bench::LessonOf(kSentences, true, kKeyWords), kSentences + 10);
    app::MainForm& m = *lesson.form;
    if (m.AllSenCount != kSentences || m.dictionary.WordListCount != kKeyWords) {
        state.SkipWithError("the lesson did not load with its key words");
        return;
    }
    m.ModeIndex = modes::ModeAll;
    m.CurrentSentence = kSentence;
    m.presenter.ShowCurrentSen();
    m.reading.AllCurrentWord = m.presenter.AllSenOffset + kToken;
    int marked = 0;
    for (auto _ : state) {
        dictionary::DictionaryMenusOf(m.form2).AddKeyWord.Click();
        marked = m.dictionary.WordListCount - kKeyWords;
        if (marked != 1 && marked != 0) {
            state.SkipWithError("the toggle did not change one key word");
            break;
        }
    }
    state.counters["rows"] = m.dictionary.WordListCount;
}
BENCHMARK(BM_KeyWordToggle1000)->Unit(benchmark::kMillisecond);

}  // namespace bench_key_words
