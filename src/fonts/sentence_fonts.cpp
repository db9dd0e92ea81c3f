/*
 * Passes the fonts of a few master controls on to the labels and boxes that must match them, then
 * places controls whose position depends on those fonts. One constant table pairs each target with
 * its master; CopyFontsOf finds the master through MasterOf and applies the matching rows. The
 * controls themselves hold the state, as fonts are read live and not cached. The sentence English
 * font must be copied before the word dictation box's, because the box is a target of the first
 * and the master of the second. The placing functions read widths and heights, so they come after
 * the fonts.
 */
#include "fonts/sentence_fonts.h"

#include <array>

#include "app/controls/lesson_texts.h"
#include "app/controls/sentence_measures.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_measure_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "fonts/font_factors.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/practice_elements.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_row_controls.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "ui/guarded.h"
#include "video/subtitle_window.h"
#include "video/video_elements.h"

namespace fonts {

namespace {

using Form = app::MainForm;
using M = FontMaster;

// Rows of one master stay together, in the order the start-up applies them.
const std::array kCopies = {
    // The sentence's English font.
    FontCopy{[](Form& m) -> ui::Control& { return m.sentenceMeasures.SenEnglishMeasureLabel; }, M::SentenceEnglish,
             true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.spellingMeasure.Label4[0]; }, M::SentenceEnglish, true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.dictionaryElements.WordListMeasureLabel(); }, M::SentenceEnglish,
             true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.wordStudyRow.RecordWordLabel[0]; }, M::SentenceEnglish, true,
             kRecordRowFactor},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInElements.RecordCurrentWordLabel(); }, M::SentenceEnglish,
             true, kRecordWordFactor},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInElements.RecordWordPronLabel(); }, M::SentenceEnglish, false,
             kRecordPronFactor},
    FontCopy{[](Form& m) -> ui::Control& { return m.hintBox.CueWordTextLabel; }, M::SentenceEnglish, true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInHints.CurrentWordTextLabel[0]; }, M::SentenceEnglish, true,
             0},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInHints.CurrentWordTextLabel[3]; }, M::SentenceEnglish, true,
             0},
    FontCopy{[](Form& m) -> ui::Control& { return m.recallRow.ClickWordLabel[0]; }, M::SentenceEnglish, true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.wordDictationRow.WriteWordLabel[0]; }, M::SentenceEnglish, true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.wordDictation.WriteWordText; }, M::SentenceEnglish, true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInRow.CurrentWordSenLabel[0]; }, M::SentenceEnglish, true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.orderingSlots.OrderLabel[0]; }, M::SentenceEnglish, true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.orderingChoices.ShowClickLabel[0]; }, M::SentenceEnglish, true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.reverseDictationRow.BackLabel[0]; }, M::SentenceEnglish, true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.resultsAndReverseInput.BackText; }, M::SentenceEnglish, true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.spellingLines.WriteSenEnglishLabel; }, M::SentenceEnglish, true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.spellingLines.RichTextBox2; }, M::SentenceEnglish, true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.dictationElements.BackInputMeasureLabel(); }, M::SentenceEnglish,
             true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInEntry.CurrentWordWriteText; }, M::SentenceEnglish, true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.spelling.WriteText; }, M::SentenceEnglish, true, 1},
    // Word dictation's box passes the sentence font on to the boxes and labels sized by it.
    FontCopy{[](Form& m) -> ui::Control& { return m.dictationElements.WriteWholeWordText(); }, M::WordDictationBox,
             true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInElements.RecordCopyText(); }, M::WordDictationBox, true, 0},
    FontCopy{[](Form& m) -> ui::Control& { return m.settingsElements.InputMeasureLabel(); }, M::WordDictationBox, true,
             1},
    FontCopy{[](Form& m) -> ui::Control& { return m.settingsElements.MinInputWidthLabel(); }, M::WordDictationBox, true,
             1},
    // The sentence's Chinese font: every Chinese line and cover of the panels.
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInHints.CurrentWordTextLabel[1]; }, M::SentenceChinese, true,
             kHintFactor},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInHints.CurrentWordTextLabel[2]; }, M::SentenceChinese, false,
             kHintPronFactor},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInHints.CurrentWordTextLabel[3]; }, M::SentenceChinese, false,
             kHintFactor},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInHints.CurrentWordTextLabel[0]; }, M::SentenceChinese, false,
             kHintFactor},
    FontCopy{[](Form& m) -> ui::Control& { return m.sentenceMeasures.SenChineseMeasureLabel; }, M::SentenceChinese,
             true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.spellingLines.WriteSenChineseLabel; }, M::SentenceChinese, true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.recallChinese.ClickWordChineseLabel; }, M::SentenceChinese, true,
             1},
    FontCopy{[](Form& m) -> ui::Control& { return m.readingElements.SenChineseCoverLabel(); }, M::SentenceChinese, true,
             1},
    FontCopy{[](Form& m) -> ui::Control& { return m.dictationElements.WriteChineseCoverLabel(); }, M::SentenceChinese,
             true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.dictationElements.BackChineseLabel(); }, M::SentenceChinese, true,
             1},
    FontCopy{[](Form& m) -> ui::Control& { return m.dictationElements.BackChineseCoverLabel(); }, M::SentenceChinese,
             true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInElements.CurrentWordChineseLabel(); }, M::SentenceChinese,
             true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInElements.CurrentWordChineseCoverLabel(); },
             M::SentenceChinese, true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.practiceElements.OrderChineseLabel(); }, M::SentenceChinese, true,
             1},
    FontCopy{[](Form& m) -> ui::Control& { return m.practiceElements.OrderChineseCoverLabel(); }, M::SentenceChinese,
             true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInElements.RecordChineseCoverLabel(); }, M::SentenceChinese,
             true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.practiceElements.ClickChineseCoverLabel(); }, M::SentenceChinese,
             true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.fillInElements.RecordWordChineseLabel(); }, M::SentenceChinese,
             true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.wordStudyChinese.VoiceChineseTextLabel; }, M::SentenceChinese, true,
             1},
    FontCopy{[](Form& m) -> ui::Control& { return m.wordDictationChinese.WriteWordChineseLabel; }, M::SentenceChinese,
             true, 1},
    FontCopy{[](Form& m) -> ui::Control& { return m.sentenceNote.SenNoteText; }, M::SentenceChinese, false,
             kHintFactor},
    // The subtitle and mini-player fonts reach only their measuring labels.
    FontCopy{[](Form& m) -> ui::Control& { return m.videoElements.SubtitleMeasureLabel(); }, M::SubtitleChinese, true,
             1},
    FontCopy{[](Form& m) -> ui::Control& { return m.readingElements.MiniEnglishMeasureLabel(); }, M::MiniEnglish, true,
             1},
    FontCopy{[](Form& m) -> ui::Control& { return m.readingElements.MiniChineseMeasureLabel(); }, M::MiniChinese, true,
             1},
};

// Reads the live Top and Height, so a caller must move and resize c before asking for its lower
// edge.
double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

}  // namespace

// Gives the live control, not a snapshot of its font: a caller that changes the master's font and
// then copies passes on the new one. SubtitleEnglish has a master here but no row in the table, so
// copying it changes nothing.
ui::Control& MasterOf(Form& m, FontMaster master) {
    switch (master) {
        case M::SentenceEnglish: return m.wordRows.SenWordLabel[0];
        case M::SentenceChinese: return m.sentenceChinese.SenChineseLabel;
        case M::SubtitleEnglish: return m.Form15.Label1[0];
        case M::SubtitleChinese: return m.Form15.Label2;
        case M::MiniEnglish: return m.miniStrip.MiniEnglishTextLabel[0];
        case M::MiniChinese: return m.miniChinese.MiniChineseTextLabel;
        // This box is also a SentenceEnglish target with factor 1, which makes a chain of two
        // links: sentence word, this box, then the controls that take the box's font.
        case M::WordDictationBox: return m.wordDictation.WriteWordText;
    }
    // The switch names each enumerator and has no default; this return serves a value outside the
    // enumeration, which falls back to the sentence's English word.
    return m.wordRows.SenWordLabel[0];
}

// A view of the constant table, not a copy; it stays valid as long as the program runs.
std::span<const FontCopy> FontCopies() { return kCopies; }

// Follows one link only. After the sentence English font changes, a call for SentenceEnglish
// updates WriteWordText but not the controls that depend on it; they need a second call for
// WordDictationBox.
void CopyFontsOf(Form& m, FontMaster master) {
    // Looked up outside the guards, so a failure here reaches the caller before a target has
    // changed. No row targets its own master, so the font read below stays the same through the
    // loop.
    const ui::Control& from = MasterOf(m, master);
    for (const FontCopy& copy : kCopies) {
        // The whole table is scanned and filtered, which keeps table order among the rows of one
        // master.
        if (copy.from != master) continue;
        // The outer guard covers finding the target, for example an array element that is refused;
        // the inner ones keep face and size apart. Either way the loop goes on to the next row.
        ui::Guarded([&] {
            ui::Control& target = copy.target(m);
            // Rows with face false leave the target's own typeface alone and take at most a size,
            // as the phonetic label in RecordWordPronLabel does.
            if (copy.face) ui::Guarded([&] { target.SetFontName(from.Font().Name); });
            // A factor of exactly 1 hands the size over unchanged, without going through
            // FactorSize. A factor of 0 matches neither branch, so ClickWordLabel[0], for
            // instance, takes the English face and keeps its own size.
            if (copy.sizeFactor == 1) ui::Guarded([&] { target.SetFontSize(from.Font().Size); });
            else if (copy.sizeFactor != 0)
                ui::Guarded([&] { target.SetFontSize(FactorSize(from.Font().Size, copy.sizeFactor)); });
        });
    }
}

// Sets faces only; sizes stay as they are. Each control has its own guard, so a refused face costs
// that control alone.
void SetFixedFaces(Form& m) {
    ui::Guarded([&] { m.wordPanel.WordPronTextLabel.SetFontName("pron"); });
    // The element is looked up inside the guard, so an index that fails skips one phrase word and
    // not those after it.
    for (int k : dictionary::DictionaryElements::kPhraseWordLabels)
        ui::Guarded([&] { m.Label1[k].SetFontName("Times New Roman"); });
    ui::Guarded([&] { m.videoElements.VideoSenTipLabel().SetFontName("Times New Roman"); });
    ui::Guarded([&] { m.lessonTexts.SenNumLabel[0].SetFontName("Times New Roman"); });
}

// Needs the final font of SenWordLabel[0], since its width decides the result. Run before a font
// change, it would leave the right edge off the margin once the label's width changed.
void PlaceWordRowMargin(Form& m) {
    ui::Label& sen = m.wordRows.SenWordLabel[0];
    // Fixes the right edge, not the left. With DpiRatio 1 and a width of 300 the label goes to 90;
    // with a width of 500 it goes to -110, and in both cases it ends at 390. A negative Left is
    // therefore normal for a wide template.
    sen.SetLeft(fwl * m.DpiRatio - sen.Width());
    // These templates copy the Left and do not work it out from their own width, so they end at
    // the margin only when they are as wide as the sentence's template. RecordWordLabel is absent
    // because its font size differs; StackWordStudyPanel places it by its own width.
    for (auto* templates :
         {&m.reverseDictationRow.BackLabel, &m.orderingChoices.ShowClickLabel, &m.wordDictationRow.WriteWordLabel,
          &m.orderingSlots.OrderLabel, &m.recallRow.ClickWordLabel, &m.fillInRow.CurrentWordSenLabel})
        ui::Guarded([&] { (*templates)[0].SetLeft(sen.Left()); });
}

// Works from the top down, each Top taken from the lower edge of the label above. With DpiRatio 1,
// a current word at 100 that is 400 high puts the phonetic at 650; if that is 300 high the meaning
// goes to 1100, and with another 300 the row goes to 1630. The current word itself is the anchor
// and is not moved.
void StackWordStudyPanel(Form& m) {
    const double d = m.DpiRatio;
    ui::Guarded([&] {
        m.fillInElements.RecordWordPronLabel().SetTop(Bottom(m.fillInElements.RecordCurrentWordLabel()) + 150 * d);
    });
    // Has to follow the phonetic's move, whose new lower edge it reads. If that move was refused,
    // the meaning is still placed, below wherever the phonetic stands.
    ui::Guarded([&] {
        m.fillInElements.RecordWordChineseLabel().SetTop(Bottom(m.fillInElements.RecordWordPronLabel()) + 150 * d);
    });
    // Fetched outside the guards because both steps below use it; a failure here leaves the
    // function with the labels above already placed.
    ui::Label& row = m.wordStudyRow.RecordWordLabel[0];
    ui::Guarded([&] { row.SetTop(Bottom(m.fillInElements.RecordWordChineseLabel()) + 230 * d); });
    // Guarded apart from the Top, so the row still ends at the margin when its vertical move is
    // refused. The row's own width is used, as its font is not the sentence's size.
    ui::Guarded([&] { row.SetLeft(fwl * d - row.Width()); });
}

}  // namespace fonts
