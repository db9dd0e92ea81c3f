// The word panel opened on a phrase with a dictionary of 100,000 entries: the lookup of the
// phrase and WordPictureSet, which looks each of its parts up and lays the panel out.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "dictionary/dictionary.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "generated_dictionary.h"
#include "presenter/face.h"
#include "study_lesson.h"

namespace bench_word_panel {

void BM_WordPanelOpen(benchmark::State& state) {
    bench::StudyLesson lesson("word-panel",
                              "*^I$I$$$$$^ ^look after$look after$$$$$^ ^it$it$$$$$^.^#我照顾它。#0.2#1#####*", 10);
    app::MainForm& m = *lesson.form;
    std::mt19937 rng(2024);
    std::vector<std::string> heads;
    // The phrase and its parts stand last, where a plain search would take longest.
    m.dictionary.WordData.Assign(bench::GeneratedDictionary(100000, rng, heads) +
                                 "look after[]照顾$look[luk]v. 看$after[a:ftə]prep. 在…之后$");
    m.CurrentSentence = 1;
    m.presenter.ShowCurrentSen();
    m.fillin.CurrentWriteIndex = 3;
    for (auto _ : state) {
        dictionary::InsideOf(m.dictionary).LastLookupWord.clear();  // looked up afresh every time
        m.dictionary.CurrentWord = "look after";
        m.dictionary.FindCurrentWord();
        m.dictionary.WordPictureSet();
    }
    if (m.wordPanel.WordEnglishTextLabel.Caption() != "look after" ||
        dictionary::InsideOf(m.dictionary).PhrasePos1 == 0) {
        state.SkipWithError("the panel did not show the phrase");
    }
}
BENCHMARK(BM_WordPanelOpen)->Unit(benchmark::kMicrosecond);

}  // namespace bench_word_panel
