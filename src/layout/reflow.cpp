// The current sentence's word labels laid out again for the panels' present widths:
// positions only, in every panel whether it is shown or not.
#include "app/main_form.h"
#include "dictation/dictation.h"
#include "fillin/fill_in.h"
#include "layout/layout.h"
#include "layout/word_flow.h"
#include "modes/mode_table.h"
#include "presenter/presenter.h"
#include "presenter/sentence_rules.h"
#include "ui/guarded.h"

namespace layout {

namespace {

double Right(const ui::Control& c) { return c.Left() + c.Width(); }

void CopyPlace(ui::Label& copy, const ui::Label& source) { copy.Move(source.Left(), source.Top()); }

// The sentence panel's line breaks, and the panels that copy them with their underlines.
void ReflowToken(app::MainForm& m, int i) {
    const double dpi = m.DpiRatio;
    FlowLabel(m.SenWordLabel[i], m.SenWordLabel[i - 1], m.SenWordLabel[1], m.SenModePicture.Width() - 300 * dpi,
              30 * dpi);
    FlowLabel(m.RecordWordLabel[i], m.RecordWordLabel[i - 1], m.RecordWordLabel[1],
              m.VoiceModePicture.Width() - 500 * dpi, 0);
    const ui::Label& sen = m.SenWordLabel[i];
    const struct {
        ui::ControlArray<ui::Label>& words;
        ui::ControlArray<ui::Line>& lines;
    } underlined[] = {{m.ClickWordLabel, m.ClickWordLine},
                      {m.WriteWordLabel, m.WriteWordLine},
                      {m.CurrentWordSenLabel, m.CurrentWordSenLine}};
    for (const auto& panel : underlined) {
        CopyPlace(panel.words[i], sen);
        SpanUnder(panel.lines[i], panel.words[i]);
    }
    CopyPlace(m.OrderLabel[i], sen);
    SpanUnder(m.OrderLine[i], m.ClickWordLabel[i]);
    CopyPlace(m.BackLabel[i], sen);
}

void PlaceHintBoxOnWord(app::MainForm& m) {
    const ui::Label& word = m.ClickWordLabel[m.fillin.CueWordIndex];
    ui::PictureBox& box = m.WordCuePicture;
    box.Move(m.BackModePicture.Left() + word.Left(), word.Top() + word.Height() + 1700 * m.DpiRatio);
    const double edge = m.Width() - 180 * m.DpiRatio;
    if (Right(box) > edge) box.SetLeft(edge - box.Width());
}

}  // namespace

void Layout::ReflowSenWords() {
    presenter::Presenter& p = m.presenter;
    const int n = p.SenWordCount;
    // A label that does not exist ends the re-flow where it stands.
    ui::Guarded([&] {
        for (p.WordLoopIndex = 1; p.WordLoopIndex <= n; ++p.WordLoopIndex) ReflowToken(m, p.WordLoopIndex);
        p.WordLoopIndex = n;
        // The choices' rows start under the sentence's last slot.
        const ui::Label& lastSlot = m.OrderLabel[n];
        m.ShowClickLabel[0].SetTop(lastSlot.Top() + lastSlot.Height() + 140 * m.DpiRatio);
        PlaceChoices(n);
        p.PlaceMarkersAfterLastWord();
        const ui::Label& blank = m.WriteWordLabel[p.WriteWordIndex];
        m.WriteWordText.Move(blank.Left(), blank.Top());
        if (m.ModeIndex == modes::ModeWriteWord || m.ModeIndex == modes::ModeClick) PlaceHintBoxOnWord(m);
    });
}

// The ordering choices in their own rows under the slots, in index order: each 180
// twips right of the one before, a choice ending in a letter past the panel's margin
// starting a new row 60 twips below.
void Layout::PlaceChoices(int n) {
    const double dpi = m.DpiRatio;
    const double limit = m.OrderModePicture.Width() - 300 * dpi;
    const double rowLeft = m.OrderLabel[1].Left();
    for (int k = 1; k <= n && m.ShowClickLabel.Exists(k); ++k) {
        ui::Label& choice = m.ShowClickLabel[k];
        const ui::Label& previous = m.ShowClickLabel[k - 1];
        // The first choice opens the first row, however wide it is.
        if (k == 1) {
            choice.Move(rowLeft, previous.Top());
        } else {
            choice.Move(Right(previous) + 180 * dpi, previous.Top());
            if (presenter::EndsInLetter(choice.Caption()) && Right(choice) > limit)
                choice.Move(rowLeft, previous.Top() + previous.Height() + 60 * dpi);
        }
        choice.ZOrder(0);
    }
}

void Layout::SetChineseLabel() {
    ui::Guarded([&] {
        const ui::Label& chinese = m.SenChineseLabel;
        auto coverAll = [&](ui::Label& l) {
            l.Move(chinese.Left(), chinese.Top(), chinese.Width(), chinese.Height());
        };
        coverAll(m.SenChineseCoverLabel());
        m.WriteChineseCoverLabel().Move(chinese.Left(), m.WriteWordChineseLabel.Top(), chinese.Width(),
                                        chinese.Height());
        for (ui::Label* l : {&m.BackChineseLabel(), &m.BackChineseCoverLabel(), &m.CurrentWordChineseLabel(),
                             &m.CurrentWordChineseCoverLabel()})
            coverAll(*l);
        const ui::Label& lastChoice = m.ShowClickLabel[m.presenter.BlankCount];
        const double belowChoices = lastChoice.Top() + lastChoice.Height() + 150 * m.DpiRatio;
        for (ui::Label* l : {&m.OrderChineseLabel(), &m.OrderChineseCoverLabel()})
            l->Move(chinese.Left(), belowChoices, chinese.Width(), chinese.Height());
        const ui::Label& voice = m.VoiceChineseTextLabel;
        m.RecordChineseCoverLabel().Move(voice.Left(), voice.Top(), voice.Width(), voice.Height());
        coverAll(m.ClickChineseCoverLabel());
    });
}

}  // namespace layout
