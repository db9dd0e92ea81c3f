// The sentence and mini-player font steps: the sentence group's fonts one step larger or
// smaller with the places that depend on them, or the mini player's two measuring labels;
// then the current sentence is presented again and its practice word chosen again. Each
// numbered step is tried on its own; a refused one is skipped.
#include <array>
#include <vector>

#include "app/controls/mode_panels.h"
#include "app/controls/sentence_measures.h"
#include "app/controls/spoken_text.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "dictation/dictation_elements.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "fonts/fonts.h"
#include "fonts/sentence_fonts.h"
#include "fonts/step_rules.h"
#include "practice/ordering_choice_controls.h"
#include "practice/practice_elements.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_row_controls.h"
#include "presenter/face.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "ui/guarded.h"
#include "video/video_elements.h"

namespace fonts {

namespace {

using F = app::MainForm;
// Scaled before use: at DpiRatio 1.25 a step is 3.75 points, and 2.5 for the hint labels.
constexpr double kStep = 3, kHintStep = 2;  // points x DpiRatio
constexpr double kTipsAway = -8760;         // twips x DpiRatio: the dictation tips out of the panel

// A negative step shrinks. There is no lower limit here, so the callers test the whole group with
// GroupStaysPositive first.
void Grow(ui::Control& c, double step) { c.SetFontSize(c.Font().Size + step); }
// Copies the size and leaves the face. Unlike Grow it gives the same result when repeated, so
// followers cannot drift from their master.
void SizeLike(ui::Control& c, const ui::Control& from) { c.SetFontSize(from.Font().Size); }
// Uses the current Top and Height, so the stacking steps must run after the fonts have grown and
// from the top down.
double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

// The seven measuring labels, in the order the step changes them.
std::array<ui::Control*, 7> Measures(F& m) {
    // The last two are also the pair that MiniFontStepBy changes, so sentence steps and
    // mini-player steps add up on the same labels.
    return {&m.videoElements.SubtitleMeasureLabel(),     &m.sentenceMeasures.SenChineseMeasureLabel,
            &m.sentenceMeasures.SenEnglishMeasureLabel,  &m.settingsElements.InputMeasureLabel(),
            &m.settingsElements.MinInputWidthLabel(),    &m.readingElements.MiniEnglishMeasureLabel(),
            &m.readingElements.MiniChineseMeasureLabel()};
}

// What a step changes by its own size (the rest copy them): s, then the hint step.
std::vector<ui::Control*> SteppedBySize(F& m) {
    // Must name each control that kSentenceSteps grows by k.s. One left out would escape the size
    // test and could be stepped to zero or below while the others pass.
    std::vector<ui::Control*> out = {&m.wordRows.SenWordLabel[0], &m.wordStudyRow.RecordWordLabel[0],
                                     &m.sentenceChinese.SenChineseLabel};
    for (ui::Control* c : Measures(m)) out.push_back(c);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &m.spellingLines.WriteSenEnglishLabel, &m.spellingLines.RichTextBox2, &m.spelling.WriteText,
             &m.spokenText.SenEnglishTextLabel, &m.spellingLines.WriteSenChineseLabel,
             &m.fillInElements.RecordCurrentWordLabel(), &m.fillInElements.RecordWordPronLabel(),
             &m.fillInElements.RecordWordChineseLabel()})
        out.push_back(c);
    return out;
}
std::vector<ui::Control*> SteppedByHint(F& m) {
    // Index 2 is left out because step 40 copies its size from index 0 and does not step it.
    return {&m.fillInHints.CurrentWordTextLabel[0], &m.fillInHints.CurrentWordTextLabel[1],
            &m.fillInHints.CurrentWordTextLabel[3]};
}

// Only reads; no font changes here. It has no guard, so a size that cannot be read stops the
// command before its first step.
bool GroupStaysPositive(const std::vector<ui::Control*>& controls, double step) {
    std::vector<double> sizes;
    for (const ui::Control* c : controls) sizes.push_back(c->Font().Size);
    return StepKeepsPositive(sizes, step);
}

// s and hint carry the direction in their sign and are already scaled, in points. d is the bare
// DpiRatio, positive in both directions, for distances in twips.
struct Steps {
    double s, hint, d;
};
using Step = void (*)(F& m, const Steps& k);

// The chinese lines and covers of the other panels, which take the master's size and Left.
std::array<ui::Control*, 11> ChineseLines(F& m) {
    // ClickWordChineseLabel and WriteWordChineseLabel follow the master too but are not listed;
    // steps 20, 22 and 23 set them.
    return {&m.readingElements.SenChineseCoverLabel(),   &m.dictationElements.WriteChineseCoverLabel(),
            &m.dictationElements.BackChineseLabel(),     &m.dictationElements.BackChineseCoverLabel(),
            &m.fillInElements.CurrentWordChineseLabel(), &m.fillInElements.CurrentWordChineseCoverLabel(),
            &m.practiceElements.OrderChineseLabel(),     &m.practiceElements.OrderChineseCoverLabel(),
            &m.wordStudyChinese.VoiceChineseTextLabel,   &m.fillInElements.RecordChineseCoverLabel(),
            &m.practiceElements.ClickChineseCoverLabel()};
}

// The sentence step, one row per numbered step.
const std::array<Step, 41> kSentenceSteps = {
    /* 1 */ [](F& m, const Steps& k) { Grow(m.wordRows.SenWordLabel[0], k.s); },
    /* 2 */
    [](F& m, const Steps& k) { m.wordRows.SenWordLabel[0].SetLeft(fwl * k.d - m.wordRows.SenWordLabel[0].Width()); },
    /* 3 */ [](F& m, const Steps& k) { Grow(m.wordStudyRow.RecordWordLabel[0], k.s); },
    /* 4 */
    [](F& m, const Steps& k) {
        // Reads the width after step 3 has changed the font, so the right edge lands on the
        // margin: at d = 1 a width of 600 gives a Left of -210.
        m.wordStudyRow.RecordWordLabel[0].SetLeft(fwl * k.d - m.wordStudyRow.RecordWordLabel[0].Width());
    },
    /* 5 */ [](F& m, const Steps& k) { Grow(m.sentenceChinese.SenChineseLabel, k.s); },
    /* 6 */
    [](F& m, const Steps& k) {
        // A guard for each label, so one refused size does not cost the labels after it their
        // step.
        for (ui::Control* c : Measures(m)) ui::Guarded([&] { Grow(*c, k.s); });
    },
    /* 7 */
    [](F& m, const Steps&) {
        // Depends on step 1: the tick picture takes the height the word template has in its new
        // size.
        m.dictationElements.WriteWordTickPicture().SetHeight(m.wordRows.SenWordLabel[0].Height());
    },
    /* 8 */ [](F& m, const Steps& k) { Grow(m.spellingLines.WriteSenEnglishLabel, k.s); },
    /* 9 */ [](F& m, const Steps& k) { Grow(m.spellingLines.RichTextBox2, k.s); },
    /* 10 */ [](F& m, const Steps& k) { Grow(m.spelling.WriteText, k.s); },
    /* 11 */ [](F& m, const Steps& k) { Grow(m.spokenText.SenEnglishTextLabel, k.s); },
    /* 12 */ [](F& m, const Steps&) { m.sentenceChinese.SenChineseLabel.SetLeft(m.wordRows.SenWordLabel[1].Left()); },
    /* 13 */ [](F& m, const Steps&) { m.sentenceNote.SenNoteText.SetLeft(m.wordRows.SenWordLabel[1].Left()); },
    /* 14 */
    [](F& m, const Steps& k) {
        // Leaves 300 twips x d free at the right. With a panel 9000 wide, a Left of 400 and d = 1,
        // the box is 8300 wide. Step 12 has to come first, as it sets the Left read here, and step
        // 13 gives the box the same Left.
        m.sentenceNote.SenNoteText.SetWidth(m.modePanels.SenModePicture.Width() -
                                            m.sentenceChinese.SenChineseLabel.Left() - 300 * k.d);
    },
    /* 15 */ [](F& m, const Steps& k) { Grow(m.spellingLines.WriteSenChineseLabel, k.s); },
    /* 16 */ [](F& m, const Steps&) { m.sentenceNoteRow.NoneNotePicture.SetLeft(m.sentenceNote.SenNoteText.Left()); },
    /* 17 */
    [](F& m, const Steps&) {
        // WriteWordText must get its size here, before step 18 copies it on to the whole-word box.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&m.fillInRow.CurrentWordSenLabel[0],
                                                 &m.fillInEntry.CurrentWordWriteText, &m.wordDictation.WriteWordText})
            ui::Guarded([&] { SizeLike(*c, m.wordRows.SenWordLabel[0]); });
    },
    /* 18 */
    [](F& m, const Steps&) { SizeLike(m.dictationElements.WriteWholeWordText(), m.wordDictation.WriteWordText); },
    /* 19 */ [](F& m, const Steps&) { SizeLike(m.recallRow.ClickWordLabel[0], m.wordRows.SenWordLabel[0]); },
    /* 20 */
    [](F& m, const Steps&) { SizeLike(m.recallChinese.ClickWordChineseLabel, m.sentenceChinese.SenChineseLabel); },
    /* 21 */
    [](F& m, const Steps&) {
        // Runs after steps 5 and 12, when the master has both its new size and its new Left.
        for (ui::Control* c : ChineseLines(m)) {
            // Size and Left have separate guards, so a line that refuses the size is still
            // aligned.
            ui::Guarded([&] { SizeLike(*c, m.sentenceChinese.SenChineseLabel); });
            ui::Guarded([&] { c->SetLeft(m.sentenceChinese.SenChineseLabel.Left()); });
        }
    },
    /* 22 */
    [](F& m, const Steps&) { m.recallChinese.ClickWordChineseLabel.SetLeft(m.sentenceChinese.SenChineseLabel.Left()); },
    /* 23 */
    [](F& m, const Steps&) {
        // Without this inner guard a refused size would end the step and skip the Left below.
        ui::Guarded([&] { SizeLike(m.wordDictationChinese.WriteWordChineseLabel, m.sentenceChinese.SenChineseLabel); });
        m.wordDictationChinese.WriteWordChineseLabel.SetLeft(m.sentenceChinese.SenChineseLabel.Left());
    },
    /* 24 */ [](F& m, const Steps&) { SizeLike(m.wordDictationRow.WriteWordLabel[0], m.wordRows.SenWordLabel[0]); },
    /* 25 */ [](F& m, const Steps&) { m.orderingChoices.ShowClickLabel[0].SetLeft(m.wordRows.SenWordLabel[0].Left()); },
    /* 26 */
    [](F& m, const Steps&) {
        // Starts at 1 because element 0 is the template, already sized in steps 1, 17, 19 and 24.
        // The sentence row's upper bound serves the other arrays as well; an index one of them
        // refuses is skipped by its guard.
        for (int i = 1; i <= m.wordRows.SenWordLabel.UBound(); ++i) {
            for (auto* words : {&m.wordRows.SenWordLabel, &m.fillInRow.CurrentWordSenLabel, &m.recallRow.ClickWordLabel,
                                &m.wordDictationRow.WriteWordLabel})
                ui::Guarded([&] { SizeLike((*words)[i], m.wordRows.SenWordLabel[0]); });
            // The study row has a size of its own, so its words follow their own template from
            // step 3 and not the sentence's.
            ui::Guarded([&] { SizeLike(m.wordStudyRow.RecordWordLabel[i], m.wordStudyRow.RecordWordLabel[0]); });
        }
    },
    /* 27 */
    [](F& m, const Steps&) {
        // Start of a chain: steps 28 to 30 each take their place from the tip set before, so their
        // order matters. The 15 is not multiplied by d.
        m.fillInElements.CurrentWordRightTip().SetLeft(m.fillInHints.CurrentWordTextLabel[1].Left() - 15);
    },
    /* 28 */
    [](F& m, const Steps&) {
        m.dictationElements.WriteSenDoneTip().SetLeft(m.fillInElements.CurrentWordRightTip().Left());
    },
    /* 29 */
    [](F& m, const Steps& k) {
        // While the cue picture is visible both tips go far to the left, to -10950 at d = 1.25;
        // otherwise they line up with the tip from step 28. The choice is made outside the inner
        // guards, so if it fails neither tip moves.
        const double left =
            m.hintBoxFrame.WordCuePicture.Visible() ? kTipsAway * k.d : m.dictationElements.WriteSenDoneTip().Left();
        ui::Guarded([&] { m.dictationElements.WriteWordRightTip().SetLeft(left); });
        ui::Guarded([&] { m.dictationElements.WriteWrongTip().SetLeft(left); });
    },
    /* 30 */
    [](F& m, const Steps&) {
        // Copies whatever step 29 decided, so this tip leaves the panel along with the other two.
        m.dictationElements.WriteWordClickTip().SetLeft(m.dictationElements.WriteWordRightTip().Left());
    },
    /* 31 */ [](F& m, const Steps& k) { Grow(m.fillInElements.RecordCurrentWordLabel(), k.s); },
    /* 32 */
    [](F& m, const Steps& k) {
        // Centres the icon on the word's new height, then lowers it by 30 twips x d. A word at 100
        // that is 400 high with an icon 200 high gives 100 + 200 - 100 + 30 = 230 at d = 1. It
        // needs step 31 before it.
        ui::Image& icon = m.fillInElements.RecordReadIcon();
        const ui::Label& word = m.fillInElements.RecordCurrentWordLabel();
        icon.SetTop(word.Top() + word.Height() / 2 - icon.Height() / 2 + 30 * k.d);
    },
    /* 33 */ [](F& m, const Steps& k) { Grow(m.fillInElements.RecordWordPronLabel(), k.s); },
    /* 34 */ [](F& m, const Steps& k) { Grow(m.fillInElements.RecordWordChineseLabel(), k.s); },
    /* 35 */
    [](F& m, const Steps& k) {
        // Steps 31, 33 and 34 have grown the three labels by now, so steps 35 to 37 can stack them
        // in their final heights. Moving one before the label above it would use an outdated lower
        // edge.
        m.fillInElements.RecordWordPronLabel().SetTop(Bottom(m.fillInElements.RecordCurrentWordLabel()) + 150 * k.d);
    },
    /* 36 */
    [](F& m, const Steps& k) {
        m.fillInElements.RecordWordChineseLabel().SetTop(Bottom(m.fillInElements.RecordWordPronLabel()) + 150 * k.d);
    },
    /* 37 */
    [](F& m, const Steps& k) {
        // The end of the stack: it reads the meaning's edge after step 36, and step 38 then brings
        // the other words level with this template.
        m.wordStudyRow.RecordWordLabel[0].SetTop(Bottom(m.fillInElements.RecordWordChineseLabel()) + 230 * k.d);
    },
    /* 38 */
    [](F& m, const Steps&) {
        // Only the Top is copied; the sizes were set in step 26.
        for (int i = 1; i <= m.wordRows.SenWordLabel.UBound(); ++i)
            ui::Guarded([&] { m.wordStudyRow.RecordWordLabel[i].SetTop(m.wordStudyRow.RecordWordLabel[0].Top()); });
    },
    /* 39 */
    [](F& m, const Steps& k) {
        // Guarded on its own so that index 1 still grows if index 0 refuses. Step 40 then copies
        // the size index 0 really has, changed or not.
        ui::Guarded([&] { Grow(m.fillInHints.CurrentWordTextLabel[0], k.hint); });
        Grow(m.fillInHints.CurrentWordTextLabel[1], k.hint);
    },
    /* 40 */
    [](F& m, const Steps&) { SizeLike(m.fillInHints.CurrentWordTextLabel[2], m.fillInHints.CurrentWordTextLabel[0]); },
    /* 41 */ [](F& m, const Steps& k) { Grow(m.fillInHints.CurrentWordTextLabel[3], k.hint); },
};

// Step 42 of both: every panel rebuilt in the new sizes.
void PresentAgain(F& m) {
    // The sentence comes first and the practice word second, each guarded, so a failure in
    // presenting does not keep the word from being chosen.
    ui::Guarded([&] { m.presenter.ShowCurrentSen(); });
    ui::Guarded([&] { m.fillin.GetWord(); });
}

}  // namespace

// The four commands differ only in the sign, so a larger and a smaller step use the same amounts
// and the same order.
void Inside::SenSetFontBig() { SenFontStepBy(+1); }
void Inside::SenSetFontSmall() { SenFontStepBy(-1); }
void Inside::MiniSetFontBig() { MiniFontStepBy(+1); }
void Inside::MiniSetFontSmall() { MiniFontStepBy(-1); }

// Tests first, then runs the numbered steps in table order, then presents the sentence. When the
// test fails it returns without presenting, since no size has changed.
void Inside::SenFontStepBy(double sign) {
    const double d = m.DpiRatio;
    // The fields are filled in the order s, hint, d. For a smaller step at DpiRatio 1.5 that is
    // -4.5, -3 and 1.5.
    const Steps k{sign * kStep * d, sign * kHintStep * d, d};
    // The whole group moves or nothing does.
    if (!GroupStaysPositive(SteppedBySize(m), k.s) || !GroupStaysPositive(SteppedByHint(m), k.hint)) return;
    // The guard is around each step, so the ones after a refusal still run and read the controls
    // as they then stand.
    for (Step step : kSentenceSteps) ui::Guarded([&] { step(m, k); });
    PresentAgain(m);
}

// Uses the sentence's step size but changes only the two measuring labels.
void Inside::MiniFontStepBy(double sign) {
    const double s = sign * kStep * m.DpiRatio;
    ui::Label* measures[] = {&m.readingElements.MiniEnglishMeasureLabel(),
                             &m.readingElements.MiniChineseMeasureLabel()};
    // Both labels are tested together, so neither shrinks when the other could not.
    if (!GroupStaysPositive({measures[0], measures[1]}, s)) return;
    for (ui::Label* label : measures) ui::Guarded([&] { Grow(*label, s); });
    PresentAgain(m);
}

}  // namespace fonts
