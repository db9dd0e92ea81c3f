// Showing one sentence in every panel: a 60-token sentence of a 1,000-sentence lesson,
// on a headless main window with the full text, strip and word-label arrays a lesson
// load leaves behind. Stepping through sentences must never lag the sound.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/mode_panels.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "content/lesson_record.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_row_controls.h"
#include "platform/headless/headless_services.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/recall_row_controls.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "presenter/sentence_rules.h"
#include "reading/full_text_word_controls.h"
#include "ui/headless/headless_environment.h"
#include "video/subtitle_window.h"

namespace bench_presenter {

// Sentences are numbered from 1, so the long one at 500 has 499 short ones before it and 500 after
// it.
constexpr int kSentences = 1000;
constexpr int kLongSentence = 500;
constexpr int kLongTokens = 60;

// Loads the element only when its index is missing, so a caller can ask for any index without
// knowing whether the array already holds it.
template <class T>
T& Ensure(ui::ControlArray<T>& a, int i) {
    return a.Exists(i) ? a[i] : a.Load(i);
}

// A record of `tokens` tokens: words and blanks in turn, a full stop at the end.
std::string Sentence(int tokens, int n) {
    // Odd t adds a word and even t a blank, and the full stop is the last token. For 60 tokens
    // that is 30 words, 29 blanks and the stop; an even count puts the stop right after a word.
    // The extra mark goes on words whose t is a multiple of 7, here 7, 21, 35 and 49.
    std::string english = "^";
    for (int t = 1; t < tokens; ++t) {
        if (t % 2 == 1) english += "word" + std::to_string(t) + "$word$" + (t % 7 == 0 ? "◆" : "") + "$$$$^";
        else english += " ^";
    }
    english += ".^";
    // Sentence 500 gets 1500 and 1502, so the spans of neighbouring sentences never overlap.
    const std::string start = std::to_string(n * 3), end = std::to_string(n * 3 + 2);
    return english + "#这是第" + std::to_string(n) + "句。#" + start + "#" + end + "# note #0#####";
}

// Fills the form's control arrays and counts directly instead of loading a lesson from disk.
// Member order matters: the form is built from the environment, the services and the root, so it
// is declared last and destroyed first. The scheduler lambda keeps this, so a Window must stay
// where it was built.
struct Window {
    ui::HeadlessEnvironment env;
    platform::headless::HeadlessSet platform = platform::headless::MakeHeadlessServices(
        env.clock, [this](std::int64_t due, platform::Task task) { env.loop.PostAt(due, std::move(task)); });
    std::filesystem::path root = std::filesystem::temp_directory_path() / "tavrilo-bench-presenter";
    app::MainForm m{env, platform.services, base::ProgramFolder(root)};

    Window() {
        m.translationPage.TextPicture.SetWidth(12000);
        m.modePanels.SenModePicture.Move(0, 0, 11000, 6000);
        m.modePanels.VoiceModePicture.Move(0, 0, 11000, 6000);
        for (auto* a : {&m.wordRows.SenWordLabel, &m.wordStudyRow.RecordWordLabel, &m.recallRow.ClickWordLabel,
                        &m.wordDictationRow.WriteWordLabel, &m.fillInRow.CurrentWordSenLabel,
                        &m.orderingSlots.OrderLabel, &m.orderingChoices.ShowClickLabel, &m.Form15.Label1})
            (*a)[0].SetAutoSize(true);
        // Runs on through the whole lesson and is not reset for each sentence. Sentence 1 with its
        // 12 tokens takes labels 1 to 12 and its number marker label 13, so sentence 2 starts at
        // 14.
        int word = 0;
        for (int i = 1; i <= kSentences; ++i) {
            const std::string r = Sentence(i == kLongSentence ? kLongTokens : 12, i);
            const auto english = presenter::ParseSentenceRecord(r).english;
            Ensure(m.lessonRecords.BasicLabel, i).SetCaption(r);
            Ensure(m.lessonTexts.EnglishTextLabel, i).SetCaption(content::PlainEnglish(english));
            // A record without a Chinese field gives an empty caption, so the label still exists
            // for that sentence.
            Ensure(m.lessonTexts.ChineseTextLabel, i).SetCaption(content::ChineseField(r).value_or(""));
            Ensure(m.lessonTexts.SenLine, i);
            Ensure(m.lessonTexts.Label3, i);
            for (auto t : presenter::WalkTokens(english)) {
                Ensure(m.fullTextWords.AllWordTextLabel, ++word).SetCaption(presenter::TokenCaption(t));
                Ensure(m.fullTextWords.AllWordLine, word);
            }
            Ensure(m.fullTextWords.AllWordTextLabel, ++word).SetCaption("#" + std::to_string(i));
            Ensure(m.fullTextWords.AllWordLine, word);
        }
        // These totals must agree with the elements loaded above; word now holds the index of the
        // last full-text label, markers included.
        m.AllSenCount = kSentences;
        m.AllWordCount = word;
        m.course.SenCountLabel.SetCaption(std::to_string(kSentences));
        // The sentence rows need one element per token of the longest sentence, so 60 are loaded
        // here, before any timing starts.
        for (int i = 1; i <= kLongTokens; ++i) {
            for (auto* a :
                 {&m.wordRows.SenWordLabel, &m.wordStudyRow.RecordWordLabel, &m.recallRow.ClickWordLabel,
                  &m.wordDictationRow.WriteWordLabel, &m.fillInRow.CurrentWordSenLabel, &m.orderingSlots.OrderLabel,
                  &m.reverseDictationRow.BackLabel, &m.orderingChoices.ShowClickLabel, &m.Form15.Label1})
                Ensure(*a, i);
            // A braced list in a range loop deduces a single pointer type, so each list can hold
            // only arrays of the same control type.
            for (auto* a :
                 {&m.recallRow.ClickWordLine, &m.wordDictationRow.WriteWordLine, &m.fillInRow.CurrentWordSenLine,
                  &m.orderingSlots.OrderLine, &m.reverseDictationRow.BackLine})
                Ensure(*a, i);
        }
    }
};

// The window is built before the loop, so the time covers only selecting and showing the long
// sentence.
void BM_ShowCurrentSen(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        // Set on every pass, so each one shows sentence 500 whatever the call before left as
        // current.
        w.m.CurrentSentence = kLongSentence;
        w.m.presenter.ShowCurrentSen();
    }
    // Guards the figure: a sentence cut short would look fast, so anything but 60 tokens marks the
    // run as failed.
    if (w.m.presenter.SenWordCount != kLongTokens) state.SkipWithError("the sentence was not built whole");
}
BENCHMARK(BM_ShowCurrentSen)->Unit(benchmark::kMicrosecond);

}  // namespace bench_presenter
