/*
 * Carries out the parts of a mode switch that only some modes need. The mode table names these
 * procedures in its rows: WordButtons as a beforePanel step, the others as afterPanel steps. They
 * keep no state of their own and write straight to the window's controls and the presenter.
 */
#include "modes/panel_steps.h"

#include "app/controls/spoken_text.h"
#include "app/main_form.h"
#include "audio/ab_repeat_controls.h"
#include "audio/ab_tip_controls.h"
#include "base/text.h"
#include "dictation/dictation_elements.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/key_word_button_controls.h"
#include "practice/translation_reset_controls.h"
#include "presenter/face.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/lesson_step_controls.h"

namespace modes::panel_steps {

namespace {

void ShowFullTextButtons(app::MainForm& m, bool shown) {
    // The casts give the braced list one element type, which the loop needs because the controls
    // may be of different classes.
    for (ui::Control* c : {static_cast<ui::Control*>(&m.fullTextChineseCheck.AllChineseCheckLabel),
                           static_cast<ui::Control*>(&m.fullTextChineseCheck.AllChineseCheckImage),
                           static_cast<ui::Control*>(&m.lessonSteps.BackLessonCommand),
                           static_cast<ui::Control*>(&m.lessonSteps.NextLessonCommand)})
        c->SetVisible(shown);
    m.translationReset.ResetCommand.SetVisible(!shown);
}

}  // namespace

void FullText(app::MainForm& m) { ShowFullTextButtons(m, true); }

void TranslationPractice(app::MainForm& m) { ShowFullTextButtons(m, false); }

void SentenceStudy(app::MainForm& m) {
    m.abRepeat.ABReadCommand.SetCaption("A-B");
    m.presenter.ABStep = 0;
    m.abTip.ABTip.SetVisible(false);
}

void WordDictation(app::MainForm& m) {
    // The tick handler turns Timer20 off and calls AutoCue, so one restart gives one hint.
    if (!m.dictationElements.WriteSenDoneTip().Visible() && !m.presenter.HoldRepeat) m.keyWordButtons.Timer20.Restart();
}

void FreeSpelling(app::MainForm& m) {
    presenter::Presenter& p = m.presenter;
    p.PenWrongPos = 1;
    p.PenTypedPos = 0;
    p.PenWrongFound = false;
    ui::RichTextBox& box = m.spellingLines.RichTextBox2;
    // The selection is sized to the whole sentence first, because the SetSel calls after it format
    // only what is selected.
    box.SetSelLength(base::Len(m.spokenText.SenEnglishTextLabel.Caption()));
    box.SetSelFontName(p.WriteEnglishCheck == 1 ? "Arial" : "Times New Roman");
    box.SetSelColor(ui::color::Black);
    box.SetSelUnderline(false);
    box.SetSelStart(0);
}

void WordFillIn(app::MainForm& m) {
    const int i = m.fillin.CurrentWriteIndex;
    // Either array may lack an element for this word; the blank then stays where it was.
    if (!m.fillInRow.CurrentWordSenLine.Exists(i) || !m.wordDictationRow.WriteWordLine.Exists(i)) return;
    ui::Line& blank = m.fillInRow.CurrentWordSenLine[i];
    const ui::Line& dictation = m.wordDictationRow.WriteWordLine[i];
    blank.SetX1(dictation.X1());
    blank.SetY1(dictation.Y1());
    blank.SetX2(dictation.X2());
    blank.SetY2(dictation.Y2());
}

// Shared by the rows of ModeVoice and ModeCurrentWord.
void WordButtons(app::MainForm& m) { m.fillin.SetCurrentNext(); }

}  // namespace modes::panel_steps
