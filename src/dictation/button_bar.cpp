// Word dictation's bar of ten buttons: its practice and test layouts, what a press and a
// release of each does, and the hold-to-repeat of "填写" and "删除"; the button rows of free
// spelling and reverse dictation.
#include <cmath>

#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "base/number.h"
#include "content/content_elements.h"
#include "dictation/dictation.h"
#include "dictation/dictation_bar_controls.h"
#include "dictation/dictation_elements.h"
#include "dictation/hold_timer_controls.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_row_controls.h"
#include "dictation/spelling_step_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_source.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/key_word_button_controls.h"
#include "layout/button_row.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "ui/button.h"
#include "ui/guarded.h"
#include "ui/rich_text_box.h"
#include "ui/timer.h"

namespace dictation {
namespace {

// Top and height are applied once, in BuildButtonBar, and unscaled. The two widths and the lefts
// in kBar are multiplied by DpiRatio in SetModeCommand.
constexpr double kBarTop = 30, kBarHeight = 375, kWideButton = 1200, kNarrowButton = 1170;
// kUnscaledFirstLeft is a marker as well as a position: SetModeCommand compares an entry's left
// with it and skips the DpiRatio factor on a match. Another entry given left 15 would go unscaled
// too.
constexpr double kUnscaledFirstLeft = 15, kCueBoxGap = 30, kWindowEdgeMargin = 180, kTipPadding = 180;
// The practice bar ends at "重置"'s right edge, this far left of the panel's settings icon.
constexpr double kBarRight = 7185 + kNarrowButton, kBarIconGap = 120;
constexpr int kSettingsIcon = 3;  // Image10

// The index is the button's place in the WriteCommand array, which is also what the mouse handlers
// switch on. It is independent of the entry's place in kBar, which sets only the stacking.
struct BarButton {
    int index;
    const char* caption;
    double left;  // practice layout, design twips (button 1 and 9: unscaled)
    double width;
};
// Back to front, so that each later one lies over those that share its place.
constexpr BarButton kBar[] = {
    {5, "填写", 4815, kNarrowButton},
    {4, "填写", 4815, kNarrowButton},
    {8, "重置", 7185, kNarrowButton},
    {6, "删除", 3630, kNarrowButton},
    {7, "提示", 6000, kNarrowButton},
    {1, "上一句", kUnscaledFirstLeft, kWideButton},
    {9, "上一句", kUnscaledFirstLeft, kWideButton},
    {2, "下一句", 1230, kWideButton},
    {0, "首句", 1230, kWideButton},
    {3, "朗读", 2445, kNarrowButton},
};

using layout::RowButton;

ui::Button& PenButton(app::MainForm& m, int i) { return m.spellingRow.WriteModeCommand[i]; }
ui::Button& BackButton(app::MainForm& m, int i) { return m.reverseRow.BackModeCommand[i]; }

// Free spelling has eight places, so its buttons are narrower than the other panels', leaving
// the settings icon at the right free.
constexpr double kPenButtonWidth = 990;
// Eight places stand 1005 apart, the 990 width plus a gap of 15, so the last runs from 7050 to
// 8040. Ten buttons share them: the sentence-step commands stand at 15 and 1020 together with
// elements 2 and 3 of the array.
const RowButton kPenRow[] = {
    {[](app::MainForm& m) -> ui::Button& { return m.spellingSteps.WriteSenBackCommand; }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return PenButton(m, 2); }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return m.spellingSteps.WriteSenNextCommand; }, "下一句", 1020, true},
    {[](app::MainForm& m) -> ui::Button& { return PenButton(m, 3); }, nullptr, 1020},
    {[](app::MainForm& m) -> ui::Button& { return PenButton(m, 0); }, "朗读", 2025, true},
    {[](app::MainForm& m) -> ui::Button& { return PenButton(m, 4); }, "删除", 3030, true},
    {[](app::MainForm& m) -> ui::Button& { return PenButton(m, 5); }, "填写", 4035, true},
    {[](app::MainForm& m) -> ui::Button& { return m.dictationBar.CueEnglishCommand; }, "英文提示", 5040, true},
    {[](app::MainForm& m) -> ui::Button& { return m.dictationBar.CueChineseCommand; }, "中文提示", 6045, true},
    {[](app::MainForm& m) -> ui::Button& { return PenButton(m, 1); }, "重置", 7050, true},
};

// Five places stand 1275 apart. Elements 1 and 6 share the one at 15, and elements 2 and 0 the one
// at 1290, so a change to one left must be made to its partner too.
const RowButton kBackRow[] = {
    {[](app::MainForm& m) -> ui::Button& { return BackButton(m, 1); }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return BackButton(m, 6); }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return BackButton(m, 2); }, "下一句", 1290, true},
    {[](app::MainForm& m) -> ui::Button& { return BackButton(m, 0); }, nullptr, 1290},
    {[](app::MainForm& m) -> ui::Button& { return BackButton(m, 3); }, "朗读", 2565, true},
    {[](app::MainForm& m) -> ui::Button& { return BackButton(m, 4); }, "提示", 3840, true},
    {[](app::MainForm& m) -> ui::Button& { return BackButton(m, 5); }, "重置", 5115, true},
};

}  // namespace

// Sets what stays the same in both layouts: captions, top, height, stacking and timer intervals.
// Left and width come from SetModeCommand. The array elements must be loaded already, which
// LoadOwnElements does from the constructor.
void Inside::BuildButtonBar() {
    layout::BuildButtonRow(m, kPenRow, m.spelling.WriteModePicture, kPenButtonWidth);
    layout::BuildButtonRow(m, kBackRow, m.modePanels.BackModePicture);
    for (const BarButton& b : kBar) {
        ui::Button& button = m.wordDictationButtons.WriteCommand[b.index];
        if (b.index != 0) button.SetCaption(b.caption);  // the lesson-end caption is CommandCaption's
        else if (button.Caption().empty()) button.SetCaption(b.caption);
        button.SetTop(kBarTop);
        button.SetHeight(kBarHeight);
        // Each pass brings its button in front of the earlier ones, so the table's order becomes
        // the stacking: at 4815 button 4 ends over 5, and at 1230 button 0 ends over 2.
        button.ZOrder(0);
    }
    // Timers 14 and 16 are the delays after a press on buttons 5 and 6. Each hands over to its
    // partner, 15 or 17, which repeats the step.
    m.holdTimers.Timer14.SetInterval(300);
    m.holdTimers.Timer16.SetInterval(300);
    m.holdTimers.Timer15.SetInterval(50);
    m.holdTimers.Timer17.SetInterval(50);
    // All four stay off until a press restarts 14 or 16; a timer left running would fill in or
    // delete without a button being held.
    for (ui::Timer* t : {&m.holdTimers.Timer14, &m.holdTimers.Timer15, &m.holdTimers.Timer16, &m.holdTimers.Timer17})
        t->SetEnabled(false);
}

// Works out every left and width anew from kBar, so repeated calls do not add up rounding or
// narrowing. It reads DpiRatio, WriteTestMode and the settings icon's position, so it has to run
// again after any of them changes.
void Inside::SetModeCommand() {
    const double r = m.DpiRatio;
    // A panel narrowed by a small screen narrows the bar alike, so that its last button
    // stays whole and clear of the settings icon.
    double narrow = 1;
    if (m.windowLayout.Image10.Exists(kSettingsIcon)) {
        // At ratio 1 the bar ends at 8355. An icon at 8000 leaves a room of 7880, so everything
        // shrinks by 7880 / 8355, about 0.94; an icon at 8475 or further right leaves the factor
        // at 1. A room of zero or less is ignored, since it would give buttons without width.
        const double room = m.windowLayout.Image10[kSettingsIcon].Left() - kBarIconGap * r;
        if (room > 0 && room < kBarRight * r) narrow = room / (kBarRight * r);
    }
    // At ratio 1.5 without narrowing, button 2 goes from left 1230 and width 1200 to 1845 and
    // 1800, while buttons 1 and 9 keep left 15 and only their width grows.
    for (const BarButton& b : kBar) {
        ui::Button& button = m.wordDictationButtons.WriteCommand[b.index];
        button.SetWidth(b.width * r * narrow);
        button.SetLeft((b.left == kUnscaledFirstLeft ? b.left : b.left * r) * narrow);
    }
    ui::Button& back = m.wordDictationButtons.WriteCommand[6];
    if (!back.Enabled()) {
        back.SetEnabled(true);
        back.SetEnabled(false);
    }
    // The test layout overwrites lefts the loop has just set, so it must come after it. Button 8
    // moves onto the place of 4 and 5, and button 7 onto that of 6. Both come later in kBar and
    // have the same width, so they cover what lies there.
    if (m.WriteTestMode == 1) {
        m.wordDictationButtons.WriteCommand[8].SetLeft(m.wordDictationButtons.WriteCommand[4].Left());
        m.wordDictationButtons.WriteCommand[7].SetLeft(back.Left());
        m.wordDictationButtons.WriteCommand[4].SetVisible(true);
    } else {
        // In practice button 4 stands in for 5 while 5 is disabled. The two look alike but act
        // differently: a press on 4 restarts WriteNextSenTimer and its release fills nothing.
        m.wordDictationButtons.WriteCommand[4].SetVisible(!m.wordDictationButtons.WriteCommand[5].Enabled());
    }
}

// The press only starts timers, notes the source of a fill or opens the menu; the button's main
// work waits for WriteCommand_MouseUp. HoldRepeat is cleared here and again at the release, so a
// flag left by an earlier hold cannot mark a single step as a repeat.
void Inside::WriteCommand_MouseDown(int index, int button) {
    dictionary::HideWordPanel(m);
    m.presenter.HoldRepeat = false;
    switch (index) {
        case 3:
            if (button == ui::button::Right && !m.audio.BackupEngine())
                m.PopupMenu(audio::AudioMenusOf(m.form2).RightMenu);
            break;
        case 4: m.loaderTimers.WriteNextSenTimer().Restart(); break;
        case 5:
            // A release within the delay stops Timer14 before it starts the repeat, so a short
            // press fills only once, from the release. FillSource is set now because both the
            // repeats and the release come after it.
            m.holdTimers.Timer14.Restart();
            m.fillin.FillSource = fillin::FillByButton;
            break;
        case 6: m.holdTimers.Timer16.Restart(); break;
        case 7:
            m.loaderTimers.WriteCueTimer().Restart();
            m.fillin.FillSource = fillin::FillByCueButton;
            break;
        default: break;
    }
}

// Each move over button 0 restarts the timer, so its time counts from the last movement and not
// from the first.
void Inside::WriteCommand_MouseMove(int index) {
    if (index != 0) return;
    m.contentElements.BackToFirstTip().SetVisible(true);
    m.loaderTimers.TipHideTimer().Restart();
}

// Cases that break go on to put the focus back in the typing box; cases that return skip that.
// CueButtonUp sees to the focus itself, because a right click there must leave it alone.
void Inside::WriteCommand_MouseUp(int index, int button) {
    if (m.dictationElements.WriteWholeWordText().Visible()) ReturnWrite();
    m.fillInElements.CueAutoFillTip().SetVisible(false);
    m.fillInElements.PhraseCueTip().SetVisible(false);
    m.presenter.HoldRepeat = false;
    switch (index) {
        case 0: m.reading.SenBegainCommand_Click(); break;
        case 1:
        case 2:
        case 3: SentenceButtonStep(index); break;
        case 4: return;
        case 5:
            m.dictationElements.WriteWordClickTip().SetVisible(true);
            // After a hold that finished the sentence the release has nothing left to fill.
            if (m.wordDictationButtons.WriteCommand[5].Enabled()) WritWordNext();
            // Both are stopped because the release can come during the delay, with 14 running, or
            // during the repeat, with 15 running.
            m.holdTimers.Timer14.SetEnabled(false);
            m.holdTimers.Timer15.SetEnabled(false);
            return;
        case 6:
            m.dictationElements.WriteWordClickTip().SetVisible(true);
            WritWordBack();
            m.holdTimers.Timer16.SetEnabled(false);
            m.holdTimers.Timer17.SetEnabled(false);
            return;
        case 7: CueButtonUp(button); return;
        case 8: WriteToRest(); return;
        case 9: m.fillin.SetFristCue(); break;
        default: return;
    }
    if (m.ModeIndex == modes::ModeWriteWord) FocusTypingBox();
}

// The result says whether the index is one of the sentence buttons, not whether a step was taken:
// 1 and 2 give true even where CanStepBack or CanStepForward refuses.
bool Inside::SentenceButtonStep(int index) {
    switch (index) {
        case 1:
            if (reading::CanStepBack(m)) m.reading.SenBackCommand_Click();
            return true;
        case 2:
            if (reading::CanStepForward(m)) m.reading.SenNextCommand_Click();
            return true;
        case 3: m.reading.SenPlayCommand_Click(); return true;
        default: return false;
    }
}

// A right release opens the hint box under the button and gives no cue, a left one gives the next
// cue, and any other button only stops the cue timer.
void Inside::CueButtonUp(int button) {
    m.loaderTimers.WriteCueTimer().SetEnabled(false);
    const double r = m.DpiRatio;
    ui::Button& cue = m.wordDictationButtons.WriteCommand[7];
    if (button == ui::button::Right) {
        ui::PictureBox& box = m.hintBoxFrame.WordCuePicture;
        // The button's position counts from its panel, so the panel's own left and top are added
        // to place the box, which lies outside that panel.
        box.SetLeft(cue.Left() + m.modePanels.WriteWordModePicture.Left());
        box.SetTop(cue.Top() + cue.Height() + m.modePanels.WriteWordModePicture.Top() + kCueBoxGap * r);
        // Keeps the box inside the window. At ratio 1, a box 3000 wide at 6500 in a window of 9000
        // would reach 9500, past the limit of 8820, so it moves to 5820.
        if (box.Left() + box.Width() > m.Width() - kWindowEdgeMargin * r)
            box.SetLeft(m.Width() - box.Width() - kWindowEdgeMargin * r);
        box.SetVisible(true);
        return;
    }
    if (button != ui::button::Left) return;
    // The tip appears only while both counts are below their limits. Its caption is set before its
    // width is taken, because the label sizes itself to the text.
    if (m.reading.RunCount < 5 && m.fillin.CueDoneCount < 3) {
        ui::Label& text = m.dictationElements.WriteCueOrderTipText();
        text.SetCaption(m.WriteTestMode == 0 ? "连续点击顺序提示，提示完成后进入下一词" : "连续点击顺序提示");
        ui::PictureBox& tip = m.dictationElements.WriteCueOrderTip();
        tip.SetWidth(text.Width() + kTipPadding * r);
        tip.SetLeft(cue.Left());
        tip.SetVisible(true);
    }
    // With the sentence complete there is nothing to cue: practice moves on through GoOn and the
    // test stays put. Otherwise CueWordIndex must take the current writing position before
    // NextWordCue runs.
    if (SentenceComplete()) {
        if (m.WriteTestMode == 0) m.modes.GoOn();
    } else {
        m.fillin.CueWordIndex = m.presenter.WriteWordIndex;
        m.fillin.NextWordCue();
        m.fillin.SetCueFraction();
    }
    if (m.ModeIndex == modes::ModeWriteWord) FocusTypingBox();
}

// Hold to repeat: 300 ms after the press, a step every 50 ms until the release.
void Inside::Timer14_Timer() {
    // Stops itself first, so the delay runs once for each press while Timer15 does the repeating.
    m.holdTimers.Timer14.SetEnabled(false);
    m.holdTimers.Timer15.SetEnabled(true);
}

void Inside::Timer15_Timer() {
    // Tested at every tick, because the fill of an earlier tick may have finished the sentence and
    // disabled the button while it is still held.
    if (!m.wordDictationButtons.WriteCommand[5].Enabled()) {
        m.presenter.HoldRepeat = false;
        m.holdTimers.Timer15.SetEnabled(false);
        return;
    }
    m.presenter.HoldRepeat = true;
    ui::Guarded([&] { m.modePanels.WriteWordModePicture.SetFocus(); });
    WritWordNext();
}

void Inside::Timer16_Timer() {
    m.holdTimers.Timer16.SetEnabled(false);
    m.holdTimers.Timer17.SetEnabled(true);
}

void Inside::Timer17_Timer() {
    // Ends the hold once nothing is left to delete. Unlike the end of a held fill, it also
    // restarts Timer20 and sets HintBoxLetterCount to 0.
    if (!m.wordDictationButtons.WriteCommand[6].Enabled()) {
        m.presenter.HoldRepeat = false;
        m.holdTimers.Timer17.SetEnabled(false);
        m.keyWordButtons.Timer20.Restart();
        HintBoxLetterCount = 0;
        return;
    }
    m.presenter.HoldRepeat = true;
    WritWordBack();
}

int Inside::Return_Offset(const ui::RichTextBox& box, float x, float y) const {
    // The platform asks for the character at a point in whole pixels.
    const double perPixel = std::round(m.env.Desktop().TwipsPerPixel());
    // The point is cut to a whole pixel and turned back into twips. At 15 twips to the pixel, x =
    // 100 falls in pixel 6 and is asked for as 90.
    const long long px = base::IntDiv(std::llround(x), (long long)perPixel);
    const long long py = base::IntDiv(std::llround(y), (long long)perPixel);
    return box.CharFromPos(double(px) * perPixel, double(py) * perPixel);
}

}  // namespace dictation
