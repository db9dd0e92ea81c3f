// The in-memory lesson: LessonText spread over the main window's sentence arrays and
// full-text word labels. Arrays only grow; a load hides, refills and shows what exists.
#include <string>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "base/number.h"
#include "content/content.h"
#include "content/lesson_record.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_row_controls.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/recall_row_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/page_colour.h"
#include "video/face.h"

namespace content {

namespace {

// An index that is not loaded is skipped, so ResetRow works for a row that only some of the arrays
// hold.
template <class T>
void HideIfLoaded(ui::ControlArray<T>& array, int i) {
    if (array.Exists(i)) array[i].SetVisible(false);
}

// Element 0 is the template. Its size is read at the moment of the call, so a size changed since
// the last load reaches each old row as it is reset.
template <class T>
void TakeFontSizeOfTemplate(ui::ControlArray<T>& array, int i) {
    if (array.Exists(i)) array[i].SetFontSize(array[0].Font().Size);
}

// Sentence row i of the lesson before: hidden, at its template's font size.
void ResetRow(app::MainForm& m, int i) {
    HideIfLoaded(m.lessonRecords.BasicLabel, i);
    HideIfLoaded(m.lessonTexts.EnglishTextLabel, i);
    HideIfLoaded(m.lessonTexts.Text2, i);
    HideIfLoaded(m.lessonTexts.ChineseTextLabel, i);
    HideIfLoaded(m.lessonTexts.ChinesePointLabel, i);
    HideIfLoaded(m.lessonTexts.SenLine, i);
    HideIfLoaded(m.lessonTexts.HornImage, i);
    HideIfLoaded(m.lessonTexts.NoteImage, i);
    HideIfLoaded(m.lessonTexts.SenNumLabel, i);
    HideIfLoaded(m.lessonTexts.AllVoiceImage, i);
    HideIfLoaded(m.lessonTexts.Label3, i);
    HideIfLoaded(m.lessonTexts.AllChineseLabel, i);
    TakeFontSizeOfTemplate(m.lessonTexts.EnglishTextLabel, i);
    TakeFontSizeOfTemplate(m.lessonTexts.Text2, i);
    TakeFontSizeOfTemplate(m.lessonTexts.ChineseTextLabel, i);
    TakeFontSizeOfTemplate(m.lessonTexts.ChinesePointLabel, i);
}

// Word label n of the lesson before: hidden, with the template's look again.
void ResetWordLabel(app::MainForm& m, int n, long senColor) {
    if (!m.fullTextWords.AllWordTextLabel.Exists(n)) return;
    const ui::Label& wordTemplate = m.fullTextWords.AllWordTextLabel[0];
    ui::Label& label = m.fullTextWords.AllWordTextLabel[n];
    label.SetVisible(false);
    label.SetForeColor(wordTemplate.ForeColor());
    label.SetFontSize(wordTemplate.Font().Size);
    label.SetBackColor(senColor);
    // Opaque is what marks a key sentence: ToggleKeySentence colours the labels whose BackStyle is
    // 1. Without this line a label reused for an ordinary sentence would keep the highlight of the
    // lesson before.
    label.SetBackStyle(ui::Transparent);
    HideIfLoaded(m.fullTextWords.AllWordLine, n);
}

}  // namespace

// Rebuilds the sentence rows and word labels from LessonText in one pass, reusing the controls
// already made and loading the missing ones. LessonText, the filter state and the passed count in
// WriteCountLabel must be set before the call. AllSenCount and AllWordCount end as the numbers of
// rows and labels in use, which can be lower than the arrays' upper bounds.
void Inside::BuildLesson() {
    // The note boxes belong to a record of the lesson being replaced.
    noteSentence_ = 0;
    // Counters of the whole text: sentences and key words.
    m.course.SenCountLabel.SetCaption("-1");
    m.course.SenCountLabel.SetCaption(std::to_string(CountSentences(m.LessonText)));
    m.course.WordCountLabel.SetCaption(std::to_string(CountOccurrences(m.LessonText, kKeyWordMark)));

    // Every sentence row and word label made so far is reset just before it is refilled
    // (the rest after the last sentence), so that a load visits each of them once.
    const int oldRows = m.lessonRecords.BasicLabel.UBound();
    // Both bounds are taken before the loop loads anything, because loading raises them. With 40
    // old rows and 55 records, rows 1 to 40 are reset and 41 to 55 are only loaded.
    const int oldWordLabels = m.fullTextWords.AllWordTextLabel.UBound();
    const auto resetRow = [&](int i) {
        if (i <= oldRows) ResetRow(m, i);
    };
    const auto resetWordLabel = [&](int n) {
        if (n <= oldWordLabels) ResetWordLabel(m, n, SenColor);
    };

    // Sentence after sentence: its row, then one word label per token and one for its end;
    // word labels are numbered on across sentences.
    const bool filterOn = KeySenFilterOn();
    const long pageColor = reading::PageColour(m);
    const std::vector<std::string_view> records = SplitRecords(m.LessonText);
    m.AllSenCount = 0;
    m.AllWordCount = 0;
    int n = 0;
    // Counting goes on from the number the caption already shows, not from zero: with 3 there and
    // two passed records in the text, the caption ends at 5. A second build without resetting the
    // caption would count the same records again.
    int passed = static_cast<int>(base::Val(m.course.WriteCountLabel.Caption()));
    for (int i = 1; i <= static_cast<int>(records.size()); ++i) {
        const std::string_view record = records[i - 1];
        // Must come before the row is filled, since it hides the controls that the steps below
        // show again.
        resetRow(i);
        ui::Label& basic = m.lessonRecords.BasicLabel.LoadIfMissing(i);
        ui::Label& english = m.lessonTexts.EnglishTextLabel.LoadIfMissing(i);
        ui::TextBox& text2 = m.lessonTexts.Text2.LoadIfMissing(i);
        text2.SetContextMenuSuppressed(true);  // an answer box, as start-up makes Text2(0)
        ui::Label& chinese = m.lessonTexts.ChineseTextLabel.LoadIfMissing(i);
        m.lessonTexts.ChinesePointLabel.LoadIfMissing(i);
        m.lessonTexts.SenLine.LoadIfMissing(i);
        ui::Image& horn = m.lessonTexts.HornImage.LoadIfMissing(i);
        ui::Image& note = m.lessonTexts.NoteImage.LoadIfMissing(i);
        m.lessonTexts.SenNumLabel.LoadIfMissing(i);
        m.lessonTexts.AllVoiceImage.LoadIfMissing(i);
        m.lessonTexts.Label3.LoadIfMissing(i);
        ui::Label& allChinese = m.lessonTexts.AllChineseLabel.LoadIfMissing(i);

        // The whole record is kept here, marks and fields included; SetSenKeyWord and
        // ToggleKeySentence read it back from this caption to edit it.
        basic.SetCaption(record);
        if (IsPassed(record)) m.course.WriteCountLabel.SetCaption(std::to_string(++passed));

        const std::vector<std::string_view> tokens = Tokens(SentenceEnglish(record));
        std::string plain;
        // Nothing is put between the tokens, because separators are tokens too. The row's text is
        // thus the same as the captions of its word labels read in order.
        for (const auto token : tokens) plain += TokenDisplay(token);
        english.SetAutoSize(true);
        english.SetBackStyle(ui::Transparent);
        english.SetCaption(plain);
        text2.SetBackColor(pageColor);
        english.SetVisible(true);
        text2.SetVisible(true);
        text2.SetText(plain);

        // Labels run on across sentences: a first sentence of 5 tokens takes labels 1 to 5 and its
        // end label 6, so the next sentence starts at 7.
        const int firstLabel = n + 1;
        for (const auto token : tokens) {
            ++n;
            resetWordLabel(n);
            ui::Label& label = m.fullTextWords.AllWordTextLabel.LoadIfMissing(n);
            ui::Line& line = m.fullTextWords.AllWordLine.LoadIfMissing(n);
            label.SetAutoSize(true);
            // No else branch is needed: a reused label already has the template's colour back from
            // resetWordLabel.
            if (IsWordToken(token) && IsKeyWordToken(token)) label.SetForeColor(m.WordColor);
            label.SetCaption(TokenDisplay(token));
            label.ZOrder(0);
            line.ZOrder(0);
        }
        ++n;
        resetWordLabel(n);
        ui::Label& senEnd = m.fullTextWords.AllWordTextLabel.LoadIfMissing(n);
        m.fullTextWords.AllWordLine.LoadIfMissing(n);
        // Automatic sizing has to be off before the width is set, or the caption would decide the
        // width.
        senEnd.SetAutoSize(false);
        // ToggleKeySentence walks a sentence's labels until it meets a caption that starts with
        // "#", so this caption is what keeps its highlight from running into the next sentence.
        senEnd.SetCaption(SentenceEndCaption(record));
        senEnd.SetWidth(15 * m.DpiRatio);
        m.AllWordCount = n;

        if (!filterOn && IsKeySentence(record)) {
            m.fullTextWords.AllWordTextLabel[0].SetBackColor(SenColor);
            // Stops before n, so the end label gets no highlight here. The colour itself was put
            // on reused labels by the reset; this only makes it visible.
            for (int k = firstLabel; k < n; ++k) m.fullTextWords.AllWordTextLabel[k].SetBackStyle(ui::Opaque);
        }

        // A record without a Chinese field gives an empty caption, which also overwrites the text
        // a reused row still holds from the lesson before.
        const std::string_view chineseText = ChineseField(record).value_or("");
        chinese.SetCaption(chineseText);
        chinese.SetVisible(true);
        allChinese.SetCaption(chineseText);
        horn.SetVisible(true);
        english.SetLeft(m.lessonTexts.EnglishTextLabel[0].Left());
        text2.SetLeft(m.lessonTexts.Text2[0].Left());
        note.ZOrder(0);
        note.SetVisible(HasNote(record));
        m.AllSenCount = i;
    }
    // Rows past the new last sentence are hidden, not unloaded: after 40 rows, a lesson of 30
    // records hides 31 to 40. When the new lesson is as long or longer, the loop does not run.
    for (int i = static_cast<int>(records.size()) + 1; i <= oldRows; ++i) ResetRow(m, i);
    for (int k = n + 1; k <= oldWordLabels; ++k) ResetWordLabel(m, k, SenColor);
}

// Makes sure the word panels have a label for every token of the longest sentence. GetLonggestSen
// has to run first, as LongestSenTokenCount is read straight after it.
void Inside::GrowPanelWordLabels() {
    GetLonggestSen();
    if (LongestSenTokenCount <= m.wordRows.SenWordLabel.UBound()) return;
    // The bound of SenWordLabel, tested above, speaks for all the arrays named here, so they must
    // grow together; one enlarged elsewhere could fall out of step. Starting at 1 is harmless
    // because loaded elements are kept: with a bound of 20 and a longest sentence of 26, only 21
    // to 26 are new.
    for (int k = 1; k <= LongestSenTokenCount; ++k) {
        ui::LoadIfMissing(k, m.wordRows.SenWordLabel, m.wordStudyRow.RecordWordLabel, m.recallRow.ClickWordLabel,
                          m.recallRow.ClickWordLine, m.wordDictationRow.WriteWordLabel,
                          m.wordDictationRow.WriteWordLine, m.fillInRow.CurrentWordSenLabel,
                          m.fillInRow.CurrentWordSenLine, m.orderingSlots.OrderLabel, m.orderingSlots.OrderLine,
                          m.reverseDictationRow.BackLabel, m.reverseDictationRow.BackLine,
                          m.orderingChoices.ShowClickLabel);
    }
    // Reached only when the panels have grown, so the subtitle labels are not looked at for a
    // lesson that fits the labels already there.
    m.video.GrowSubtitleWordLabels();
}

}  // namespace content
