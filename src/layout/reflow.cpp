// The current sentence's word labels laid out again for the panels' present widths:
// positions only, in every panel whether it is shown or not.
#include <algorithm>

#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "dictation/dictation_elements.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "layout/layout.h"
#include "layout/word_flow.h"
#include "modes/mode_index.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/practice_elements.h"
#include "practice/recall_row_controls.h"
#include "presenter/face.h"
#include "presenter/sentence_rules.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "ui/guarded.h"

namespace layout {

namespace {

double Right(const ui::Control& c) { return c.Left() + c.Width(); }

void CopyPlace(ui::Label& copy, const ui::Label& source) { copy.Move(source.Left(), source.Top()); }

// The sentence panel's line breaks, and the panels that copy them with their underlines.
void ReflowToken(app::MainForm& m, int i) {
    const double dpi = m.DpiRatio;
    FlowLabel(m.wordRows.SenWordLabel[i], m.wordRows.SenWordLabel[i - 1], m.wordRows.SenWordLabel[1],
              m.modePanels.SenModePicture.Width() - 300 * dpi, 30 * dpi);
    FlowLabel(m.wordStudyRow.RecordWordLabel[i], m.wordStudyRow.RecordWordLabel[i - 1],
              m.wordStudyRow.RecordWordLabel[1], m.modePanels.VoiceModePicture.Width() - 500 * dpi, 0);
    const ui::Label& sen = m.wordRows.SenWordLabel[i];
    const struct {
        ui::ControlArray<ui::Label>& words;
        ui::ControlArray<ui::Line>& lines;
    } underlined[] = {{m.recallRow.ClickWordLabel, m.recallRow.ClickWordLine},
                      {m.wordDictationRow.WriteWordLabel, m.wordDictationRow.WriteWordLine},
                      {m.fillInRow.CurrentWordSenLabel, m.fillInRow.CurrentWordSenLine}};
    for (const auto& panel : underlined) {
        CopyPlace(panel.words[i], sen);
        SpanUnder(panel.lines[i], panel.words[i]);
    }
    CopyPlace(m.orderingSlots.OrderLabel[i], sen);
    SpanUnder(m.orderingSlots.OrderLine[i], m.recallRow.ClickWordLabel[i]);
    CopyPlace(m.reverseDictationRow.BackLabel[i], sen);
}

void PlaceHintBoxOnWord(app::MainForm& m) {
    const ui::Label& word = m.recallRow.ClickWordLabel[m.fillin.CueWordIndex];
    ui::PictureBox& box = m.hintBoxFrame.WordCuePicture;
    box.Move(m.modePanels.BackModePicture.Left() + word.Left(), word.Top() + word.Height() + 1700 * m.DpiRatio);
    const double edge = m.Width() - 180 * m.DpiRatio;
    if (Right(box) > edge) box.SetLeft(edge - box.Width());
}

}  // namespace

void Inside::ReflowSenWords() {
    presenter::Presenter& p = m.presenter;
    const int n = p.SenWordCount;
    // A label that does not exist ends the re-flow where it stands.
    ui::Guarded([&] {
        for (p.WordLoopIndex = 1; p.WordLoopIndex <= n; ++p.WordLoopIndex) ReflowToken(m, p.WordLoopIndex);
        p.WordLoopIndex = n;
        // The choices' rows start under the sentence's last slot.
        const ui::Label& lastSlot = m.orderingSlots.OrderLabel[n];
        m.orderingChoices.ShowClickLabel[0].SetTop(lastSlot.Top() + lastSlot.Height() + 140 * m.DpiRatio);
        PlaceChoices(n);
        p.PlaceMarkersAfterLastWord();
        const ui::Label& blank = m.wordDictationRow.WriteWordLabel[p.WriteWordIndex];
        ui::PlaceOverLine(m.wordDictation.WriteWordText, blank, m.wordDictation.WriteWordText.Width());
        if (m.ModeIndex == modes::ModeWriteWord || m.ModeIndex == modes::ModeClick) PlaceHintBoxOnWord(m);
    });
}

namespace {

// The ordering choices in their own rows under the slots, in index order: each 180
// twips right of the one before, a choice ending in a letter past the panel's margin
// starting a new row 60 twips below.
void FlowChoices(app::MainForm& m, int n) {
    const double dpi = m.DpiRatio;
    const double limit = m.modePanels.OrderModePicture.Width() - 300 * dpi;
    const double rowLeft = m.orderingSlots.OrderLabel[1].Left();
    for (int k = 1; k <= n && m.orderingChoices.ShowClickLabel.Exists(k); ++k) {
        ui::Label& choice = m.orderingChoices.ShowClickLabel[k];
        const ui::Label& previous = m.orderingChoices.ShowClickLabel[k - 1];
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

void SizeChoices(app::MainForm& m, int n, double size) {
    for (int k = 1; k <= n && m.orderingChoices.ShowClickLabel.Exists(k); ++k)
        m.orderingChoices.ShowClickLabel[k].SetFontSize(size);
}

// Word ordering's frame, inside which the choices and the Chinese line under them stand.
constexpr int kOrderFrame = 10;        // ModeShape
constexpr double kSmallestChoice = 9;  // points: still readable at any screen scale
constexpr double kChoiceSizeStep = 0.75;

}  // namespace

// The choices take the sentence's font size; a long sentence whose choices would push the
// Chinese line (150 twips under the last choice) past the bottom of the panel's frame has
// its choices set smaller, a step at a time, until the line fits.
void Inside::PlaceChoices(int n) {
    const int last = std::min(n, m.orderingChoices.ShowClickLabel.UBound());
    if (last < 1) return;
    double size = m.wordRows.SenWordLabel[1].Font().Size;
    SizeChoices(m, last, size);
    FlowChoices(m, last);
    const ui::Shape& frame = m.tabs.ModeShape[kOrderFrame];
    const double room =
        frame.Top() + frame.Height() - 60 * m.DpiRatio - 150 * m.DpiRatio - m.sentenceChinese.SenChineseLabel.Height();
    const ui::Label& lastChoice = m.orderingChoices.ShowClickLabel[last];
    while (lastChoice.Top() + lastChoice.Height() > room && size - kChoiceSizeStep >= kSmallestChoice) {
        size -= kChoiceSizeStep;
        SizeChoices(m, last, size);
        FlowChoices(m, last);
    }
}

void Inside::SetChineseLabel() {
    ui::Guarded([&] {
        const ui::Label& chinese = m.sentenceChinese.SenChineseLabel;
        auto coverAll = [&](ui::Label& l) { l.Move(chinese.Left(), chinese.Top(), chinese.Width(), chinese.Height()); };
        coverAll(m.readingElements.SenChineseCoverLabel());
        m.dictationElements.WriteChineseCoverLabel().Move(
            chinese.Left(), m.wordDictationChinese.WriteWordChineseLabel.Top(), chinese.Width(), chinese.Height());
        for (ui::Label* l :
             {&m.dictationElements.BackChineseLabel(), &m.dictationElements.BackChineseCoverLabel(),
              &m.fillInElements.CurrentWordChineseLabel(), &m.fillInElements.CurrentWordChineseCoverLabel()})
            coverAll(*l);
        // The Chinese line has its wrapped height now: the choices make room for it.
        PlaceChoices(m.presenter.BlankCount);
        const ui::Label& lastChoice = m.orderingChoices.ShowClickLabel[m.presenter.BlankCount];
        const double belowChoices = lastChoice.Top() + lastChoice.Height() + 150 * m.DpiRatio;
        for (ui::Label* l : {&m.practiceElements.OrderChineseLabel(), &m.practiceElements.OrderChineseCoverLabel()})
            l->Move(chinese.Left(), belowChoices, chinese.Width(), chinese.Height());
        const ui::Label& voice = m.wordStudyChinese.VoiceChineseTextLabel;
        m.fillInElements.RecordChineseCoverLabel().Move(voice.Left(), voice.Top(), voice.Width(), voice.Height());
        coverAll(m.practiceElements.ClickChineseCoverLabel());
    });
}

}  // namespace layout
