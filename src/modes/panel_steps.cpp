#include "modes/panel_steps.h"

#include "app/main_form.h"
#include "base/text.h"
#include "fillin/fill_in.h"
#include "presenter/presenter.h"

namespace modes::panel_steps {

namespace {

void ShowFullTextButtons(app::MainForm& m, bool shown) {
    for (ui::Control* c : {static_cast<ui::Control*>(&m.AllChineseCheckLabel),
                           static_cast<ui::Control*>(&m.AllChineseCheckImage),
                           static_cast<ui::Control*>(&m.BackLessonCommand),
                           static_cast<ui::Control*>(&m.NextLessonCommand)})
        c->SetVisible(shown);
    m.ResetCommand.SetVisible(!shown);
}

}  // namespace

void FullText(app::MainForm& m) { ShowFullTextButtons(m, true); }

void TranslationPractice(app::MainForm& m) { ShowFullTextButtons(m, false); }

void SentenceStudy(app::MainForm& m) {
    m.ABReadCommand.SetCaption("A-B");
    m.presenter.ABStep = 0;
    m.ABTip.SetVisible(false);
}

void WordDictation(app::MainForm& m) {
    if (!m.WriteSenDoneTip().Visible() && !m.presenter.HoldRepeat) m.Timer20.Restart();
}

void FreeSpelling(app::MainForm& m) {
    presenter::Presenter& p = m.presenter;
    p.PenWrongPos = 1;
    p.PenTypedPos = 0;
    p.PenWrongFound = false;
    ui::RichTextBox& box = m.RichTextBox2;
    box.SetSelLength(base::Len(m.SenEnglishTextLabel.Caption()));
    box.SetSelFontName(p.WriteEnglishCheck == 1 ? "Arial" : "Times New Roman");
    box.SetSelColor(ui::color::Black);
    box.SetSelUnderline(false);
    box.SetSelStart(0);
}

void WordFillIn(app::MainForm& m) {
    const int i = m.fillin.CurrentWriteIndex;
    if (!m.CurrentWordSenLine.Exists(i) || !m.WriteWordLine.Exists(i)) return;
    ui::Line& blank = m.CurrentWordSenLine[i];
    const ui::Line& dictation = m.WriteWordLine[i];
    blank.SetX1(dictation.X1());
    blank.SetY1(dictation.Y1());
    blank.SetX2(dictation.X2());
    blank.SetY2(dictation.Y2());
}

void WordButtons(app::MainForm& m) { m.fillin.SetCurrentNext(); }

}  // namespace modes::panel_steps
