// Sentence recall: the heard sentence's words under covers, uncovered by a click, by the
// ordered hints of the hint box, by a double click or by "全显"; the Chinese line with its
// cover and the panel's buttons.
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "content/content_elements.h"
#include "dictation/face.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/hint_box_frame_controls.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "practice/menu_entries.h"
#include "practice/practice.h"
#include "practice/practice_elements.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_row_controls.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"
#include "reading/page_colour.h"
#include "reading/sentence_start_controls.h"
#include "ui/guarded.h"

namespace practice {

namespace {

constexpr std::string_view kPressSound = "\\SETTING\\Sound\\MouDown.wav";
constexpr std::string_view kReleaseSound = "\\SETTING\\Sound\\MouUp.wav";

}  // namespace

// --- Token states ---

// A recall word is a token the presenter marked as a word with its pointer.
bool Inside::IsRecallWord(int token) const {
    // Exists comes first so that a token without a label is never indexed.
    return m.wordRows.SenWordLabel.Exists(token) && m.wordRows.SenWordLabel[token].MousePointer() == ui::kHandPointer;
}

// No flag holds the covered state: a word is covered when its text has the colour of its
// background, so whatever recolours these labels also changes what this returns.
bool Inside::RecallWordCovered(int token) const {
    const ui::Label& l = m.recallRow.ClickWordLabel[token];
    return l.ForeColor() == l.BackColor();
}

// Covering paints text and background in the one cover colour; showing uses black on the current
// page colour. The line under the word is visible only while the word is covered.
void Inside::SetRecallWordShown(int token, bool shown) {
    ui::Label& l = m.recallRow.ClickWordLabel[token];
    const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
    l.SetForeColor(shown ? ui::color::Black : cover);
    l.SetBackColor(shown ? reading::PageColour(m) : cover);
    m.recallRow.ClickWordLine[token].SetVisible(!shown);
}

// Looks only at backgrounds, so it relies on the page colour differing from the cover colour. The
// scan ends at the first missing label, even if SenWordCount is higher.
bool Inside::AnyRecallWordCovered() const {
    const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
    for (int i = 1; i <= m.presenter.SenWordCount && m.recallRow.ClickWordLabel.Exists(i); ++i)
        if (m.recallRow.ClickWordLabel[i].BackColor() == cover) return true;
    return false;
}

void Inside::ShowEveryRecallWord() {
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) ui::Guarded([&] { SetRecallWordShown(i, true); });
}

void Inside::ClickRestTimer_Timer() {
    // Switched off first, so one Restart gives one tick. The mode is tested next because the user
    // may have left recall while the timer ran.
    m.loaderTimers.ClickRestTimer().SetEnabled(false);
    if (m.ModeIndex != modes::ModeClick) return;
    if (ClickAllShown) ClickToRest();
    else ShowEveryRecallWord();
}

void Inside::ClickToRest() {
    // Only recall words are covered again; the other tokens stay readable.
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) ui::Guarded([&] { SetRecallWordShown(i, !IsRecallWord(i)); });
    m.presenter.CueStep = 0;
    m.presenter.LastWord.clear();
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    // With no last cue word, the next right click starts a fresh hint box instead of continuing
    // the old one.
    m.presenter.LastCueWord.clear();
    // The Chinese line is covered again only while ClickChineseCheck is 0; at 1 it is left as it
    // stands.
    if (m.presenter.ClickChineseCheck == 0) {
        m.recallChinese.ClickWordChineseLabel.SetVisible(false);
        m.practiceElements.ClickChineseCoverLabel().SetVisible(true);
    }
}

// --- The hint box ---

// Under token k, pulled in from the window's right edge.
void Inside::PlaceHintBoxUnder(int token) {
    ui::Guarded([&] {
        const double r = m.DpiRatio;
        const ui::Label& word = m.recallRow.ClickWordLabel[token];
        ui::PictureBox& box = m.hintBoxFrame.WordCuePicture;
        double left = m.modePanels.BackModePicture.Left() + word.Left();
        // Keeps a margin of 180 scaled units. At ratio 1, in a window 10000 wide, a box 3000 wide
        // wanted at 8000 would end past 9820, so it moves to 6820.
        if (left + box.Width() > m.Width() - 180 * r) left = m.Width() - box.Width() - 180 * r;
        box.Move(left, word.Top() + word.Height() + 1700 * r);
    });
}

// CueWordIndex must already name the token, as the box is placed under it. The box is reset and
// moved before it is made visible, so it appears in its final place.
void Inside::OpenFreshHintBox() {
    m.presenter.CueStep = 0;
    m.dictation.HintBoxLetterCount = 0;
    m.modes.ResetHintBox();
    PlaceHintBoxUnder(m.fillin.CueWordIndex);
    m.hintBoxFrame.WordCuePicture.SetVisible(true);
}

// --- The tokens ---

void Inside::ClickWordLabel_MouseDown(int token) {
    m.fillInElements.CueAutoFillTip().SetVisible(false);
    m.fillInElements.PhraseCueTip().SetVisible(false);
    if (IsRecallWord(token)) PlayPressSound();
    dictionary::HideWordPanel(m);
}

void Inside::ClickWordLabel_MouseUp(int token, int button) {
    if (IsRecallWord(token)) {
        PlayReleaseSound();
        m.fillin.CueWordIndex = token;
        m.presenter.ChosenWordIndex = token;
        // Passing the present covered state as the new shown state is what toggles the word.
        // ClickAllShown is recomputed after the toggle, since ClickRestTimer_Timer chooses by it
        // between showing and covering the sentence.
        if (button == ui::button::Left) {
            m.hintBoxFrame.WordCuePicture.SetVisible(false);
            ui::Guarded([&] { SetRecallWordShown(token, RecallWordCovered(token)); });
            PlaceHintBoxUnder(token);
            ClickAllShown = !AnyRecallWordCovered();
        } else if (button == ui::button::Right) {
            // Stops a pending double-click tick from changing the whole sentence while hints are
            // in use. A right click on the same token with the box still open asks for the next
            // hint; any other opens a fresh box.
            m.loaderTimers.ClickRestTimer().SetEnabled(false);
            if (m.hintBoxFrame.WordCuePicture.Visible() && m.presenter.LastCueWord == std::to_string(token))
                ui::Guarded([&] { m.fillin.NextWordCue(); });
            else OpenFreshHintBox();
        }
        // Stored after the comparison above, which needs the token of the previous click.
        m.presenter.LastCueWord = std::to_string(token);
    }
    // Runs for tokens that are not recall words as well.
    ui::Guarded([&] { m.fillin.GetWord(); });
}

// The two releases of a double click toggle the word twice; the timer's tick then shows
// the whole sentence, or covers it again when it was all shown.
void Inside::ClickWordLabel_DblClick() { m.loaderTimers.ClickRestTimer().Restart(); }

// --- "全显", the panel and the Chinese line ---

void Inside::RecallGoOn() {
    // When no step forward is possible, the begin command runs instead.
    if (reading::CanStepForward(m)) m.reading.SenNextCommand_Click();
    else m.reading.SenBegainCommand_Click();
}

void Inside::ClickWordModeCommand_Click(int index) {
    switch (index) {
        case 0: m.reading.SenPlayCommand_Click(); break;
        case 1: ui::Guarded([&] { m.fillin.SetFristCue(); }); break;
        case 2:
            // Repeated presses go through three stages: uncover the words, show the Chinese line,
            // then move on. The state is read afresh each time, so words uncovered by single
            // clicks count too, and a fully shown sentence skips the first stage.
            ClickAllShown = !AnyRecallWordCovered();
            if (!ClickAllShown) {
                ShowEveryRecallWord();
            } else if (!m.recallChinese.ClickWordChineseLabel.Visible()) {
                m.recallChinese.ClickWordChineseLabel.SetVisible(true);
                m.practiceElements.ClickChineseCoverLabel().SetVisible(false);
            } else {
                RecallGoOn();
            }
            break;
        default: break;
    }
}

void Inside::ClickWordModeCommand_MouseDown(int index, int button) {
    if (index == 0 && button == ui::button::Right && !m.audio.BackupEngine())
        m.PopupMenu(audio::AudioMenusOf(m.form2).RightMenu);
}

void Inside::ClickWordModePicture_Click() {
    m.fillInElements.CueAutoFillTip().SetVisible(false);
    m.fillInElements.PhraseCueTip().SetVisible(false);
    // Read before the box is hidden: a click that closes an open hint box does only that, and it
    // takes another click to move on.
    const bool boxClosed = !m.hintBoxFrame.WordCuePicture.Visible();
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    dictionary::HideWordPanel(m);
    if (boxClosed && !AnyRecallWordCovered()) RecallGoOn();
}

void Inside::ClickWordModePicture_MouseDown(int button) {
    if (button == ui::button::Right) m.PopupMenu(PracticeMenusOf(m.form2).ClickSet);
}

// The label and its cover share one place, so they are switched as a pair. ClickChineseCheck stays
// unchanged, so this hides the line for now without altering the menu setting.
void Inside::ClickWordChineseLabel_Click() {
    m.recallChinese.ClickWordChineseLabel.SetVisible(false);
    m.practiceElements.ClickChineseCoverLabel().SetVisible(true);
}

void Inside::ClickSetChinese_Click() {
    // A reference, so the assignment at the end updates the presenter's setting, which ClickToRest
    // reads. The caption names what the next click will do: going from 0 to 1 shows the line and
    // offers "隐藏中文".
    int& check = m.presenter.ClickChineseCheck;
    const bool show = check == 0;
    PracticeMenusOf(m.form2).ClickSetChinese.SetCaption(show ? "隐藏中文" : "显示中文");
    if (!show) m.recallChinese.ClickWordChineseLabel.SetMousePointer(ui::kHandPointer);
    m.recallChinese.ClickWordChineseLabel.SetVisible(show);
    m.practiceElements.ClickChineseCoverLabel().SetVisible(!show);
    check = show ? 1 : 0;
}

// --- Navigation and tips ---

void Inside::WordBackCommand_Click() {
    if (reading::CanStepBack(m)) m.reading.SenBackCommand_Click();
}

void Inside::WordNextCommand_Click() {
    if (reading::CanStepForward(m)) m.reading.SenNextCommand_Click();
}

void Inside::WordBegainCommand_Click() {
    // Follows the enabled state of the reading panel's begin button, not that of recall's own
    // button.
    if (m.sentenceStart.SenBegainCommand.Enabled()) m.reading.SenBegainCommand_Click();
}

// Restarting the timer gives the tip its full time again on each call, because HideBackToFirstTip
// leaves it alone while the timer is enabled.
void Inside::ShowBackToFirstTip() {
    m.contentElements.BackToFirstTip().SetVisible(true);
    m.loaderTimers.TipHideTimer().Restart();
}

void Inside::HideBackToFirstTip() {
    if (m.contentElements.BackToFirstTip().Visible() && !m.loaderTimers.TipHideTimer().Enabled())
        m.contentElements.BackToFirstTip().SetVisible(false);
}

}  // namespace practice
