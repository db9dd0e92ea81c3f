/*
 * Builds a small lesson on a real main form, so that presenter tests can show its sentences and
 * read the controls. Word, Field and Record put together the record text. The constructor fixes
 * the panel sizes, spreads each record over the record, text and full-text labels, and then loads
 * enough row elements for the longest sentence. After that, Show selects a sentence and runs the
 * presenter. The form keeps its state between calls, so a test can check what one sentence leaves
 * behind for the next.
 */
#include "presenter/lesson_on_screen.h"

#include <algorithm>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/mode_panels.h"
#include "app/controls/sentence_measures.h"
#include "app/controls/word_rows.h"
#include "content/lesson_record.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_row_controls.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/recall_row_controls.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "presenter/sentence_rules.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "video/subtitle_window.h"
#include "video/video_bar_controls.h"
#include "video/video_output_controls.h"

namespace presenter_test {

// Word("Go") without the key mark gives "Go$go$$$$$"; with it, ◆ fills the third part. The number
// of "$" is the same either way.
std::string Word(const std::string& surface, bool key) {
    std::string head = surface;
    // Taking the bytes as unsigned char matters, since tolower is undefined for the negative
    // values that UTF-8 bytes can have as plain char.
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return surface + "$" + head + "$" + (key ? "◆" : "") + "$$$$";
}

// Each token is closed by "^" and one more stands in front, so {"Go", "!"} becomes "^Go^!^" and an
// empty list a single "^".
std::string Field(const std::vector<std::string>& tokens) {
    std::string f = "^";
    for (const auto& t : tokens) f += t + "^";
    return f;
}

// Nothing is escaped, so a "#" inside an argument would shift the fields after it. Tests append a
// key mark or a notebook source behind the closing "#####".
std::string Record(const std::string& english, const std::string& chinese, const std::string& start,
                   const std::string& end, const std::string& note, const std::string& done) {
    return english + "#" + chinese + "#" + start + "#" + end + "#" + note + "#" + done + "#####";
}

namespace {

// Returns element i whether or not it is already there, so callers need not know which elements
// the form starts with.
template <class T>
T& Ensure(ui::ControlArray<T>& a, int i) {
    return a.Exists(i) ? a[i] : a.Load(i);
}

void SetPanels(app::MainForm& m) {
    m.DpiRatio = 1;
    m.translationPage.TextPicture.SetWidth(9800);          // SenRowWidth 9000, PenRowWidth 9040
    m.modePanels.SenModePicture.Move(0, 0, 6300, 6000);    // word rows wrap past 6000
    m.modePanels.VoiceModePicture.Move(0, 0, 6500, 6000);  // its own limit: 6000 too
    m.videoBar.VideoModePicture.SetHeight(5000);
    m.videoBar.Picture4.SetHeight(400);
    m.videoOutputs.Picture9.SetHeight(1000);
    m.spelling.WriteModePicture.SetHeight(5000);
    m.fullTextView.AllWordTextPicture.SetBackColor(ui::RGB(250, 250, 240));
    m.presenterElements.EnglishCoverColorLabel().SetBackColor(ui::RGB(200, 200, 200));
    for (ui::Label* l : {&m.sentenceMeasures.SenChineseMeasureLabel, &m.sentenceMeasures.SenEnglishMeasureLabel}) {
        l->SetAutoSize(true);
        l->SetCaption("中");
    }
    // The figures below are worked out in 9-point text; the window's design fonts are larger.
    for (ui::Label* l : {&m.wordRows.SenWordLabel[0], &m.wordStudyRow.RecordWordLabel[0], &m.Form15.Label1[0],
                         &m.sentenceChinese.SenChineseLabel})
        l->SetFont({"宋体", 9});
    // Line 1 of the self-laying rows starts where element 0 ends: at 300.
    for (auto* a : {&m.wordRows.SenWordLabel, &m.wordStudyRow.RecordWordLabel, &m.Form15.Label1}) {
        (*a)[0].Move(300, 500, 0, 225);
        (*a)[0].SetAutoSize(true);
    }
    for (auto* a : {&m.recallRow.ClickWordLabel, &m.wordDictationRow.WriteWordLabel, &m.fillInRow.CurrentWordSenLabel,
                    &m.orderingSlots.OrderLabel, &m.orderingChoices.ShowClickLabel})
        (*a)[0].SetAutoSize(true);
    // Not quite black, so a label given this colour can be told from one whose colour is 0.
    m.wordRows.SenWordLabel[0].SetForeColor(ui::RGB(1, 1, 1));
    m.WordColor = ui::RGB(0, 0, 255);
    m.lessonTexts.Label3[0].SetBackColor(ui::RGB(230, 230, 230));
}

}  // namespace

LessonOnScreen::LessonOnScreen(const std::vector<std::string>& records) : m(fx_.Form()) {
    SetPanels(m);
    const int n = int(records.size());
    int longest = 0, word = 0;
    for (int i = 1; i <= n; ++i) {
        const std::string& r = records[i - 1];
        const auto fields = presenter::ParseSentenceRecord(r);
        Ensure(m.lessonRecords.BasicLabel, i).SetCaption(r);
        Ensure(m.lessonTexts.EnglishTextLabel, i).SetCaption(content::PlainEnglish(fields.english));
        Ensure(m.lessonTexts.ChineseTextLabel, i).SetCaption(content::ChineseField(r).value_or(""));
        Ensure(m.lessonTexts.SenLine, i);
        Ensure(m.lessonTexts.Label3, i);
        const auto tokens = presenter::WalkTokens(fields.english);
        longest = std::max(longest, int(tokens.size()));
        // The full text marks a key sentence by opaque word labels.
        const int style = content::IsKeySentence(r) ? ui::Opaque : ui::Transparent;
        // One counter runs through the whole lesson. Sentences of 4, 3 and 2 tokens take labels 1
        // to 4, 6 to 8 and 10 to 11, with the end labels at 5, 9 and 12, so AllWordCount becomes
        // 12. An empty record still takes its end label.
        for (auto t : tokens) {
            ++word;
            Ensure(m.fullTextWords.AllWordTextLabel, word).SetCaption(presenter::TokenCaption(t));
            m.fullTextWords.AllWordTextLabel[word].SetBackStyle(style);
            Ensure(m.fullTextWords.AllWordLine, word);
        }
        ++word;  // the sentence's end label
        Ensure(m.fullTextWords.AllWordTextLabel, word).SetCaption("#" + std::to_string(i));
        Ensure(m.fullTextWords.AllWordLine, word);
    }
    m.AllSenCount = n;
    m.AllWordCount = word;
    m.course.SenCountLabel.SetCaption(std::to_string(n));
    // The rows are shared by all sentences, so they are loaded once, up to the longest.
    for (int i = 1; i <= longest; ++i) {
        for (auto* a :
             {&m.wordRows.SenWordLabel, &m.wordStudyRow.RecordWordLabel, &m.recallRow.ClickWordLabel,
              &m.wordDictationRow.WriteWordLabel, &m.fillInRow.CurrentWordSenLabel, &m.orderingSlots.OrderLabel,
              &m.reverseDictationRow.BackLabel, &m.orderingChoices.ShowClickLabel, &m.Form15.Label1})
            Ensure(*a, i);
        // The lines need a loop of their own because a braced list in a range-for must hold
        // pointers of one type.
        for (auto* a : {&m.recallRow.ClickWordLine, &m.wordDictationRow.WriteWordLine, &m.fillInRow.CurrentWordSenLine,
                        &m.orderingSlots.OrderLine, &m.reverseDictationRow.BackLine})
            Ensure(*a, i);
    }
}

// Sentences count from 1. The number is not checked, so a test may ask for one beyond the records.
// CurrentSentence must be set first, because ShowCurrentSen takes no argument.
app::MainForm& LessonOnScreen::Show(int f) {
    m.CurrentSentence = f;
    m.presenter.ShowCurrentSen();
    return m;
}

}  // namespace presenter_test
