// The keyboard map of the whole program: the main window sees every key before the
// control with the focus. Each branch tests the state the earlier steps of the same
// branch left; every key, listed or not, ends with the common tail. The key itself is
// never changed, so the focused control still handles it afterwards.
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/main_form.h"
#include "base/number.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_source.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/key_word_button_controls.h"
#include "menus/face.h"
#include "modes/held_keys.h"
#include "modes/mode_index.h"
#include "modes/modes.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "ui/guarded.h"

namespace modes {

// Routes the main window's keys by ModeIndex to one handler per key, then runs a tail that tidies
// the dictation views. Key-down and key-up work as a pair: the down side raises the held-key flags
// and HoldRepeat, the up side clears them and sets KeyReleased, which RightKey uses to tell a
// fresh press from a repeat. Both sides do nothing while a lesson is loading. Many branches use a
// button's enabled state or a tip's visibility as their condition.
bool Inside::LessonLoading() const { return m.content.LessonLoadInProgress(); }

// Zero is practice; ShowTestProgress takes 1 as the word dictation test.
bool Inside::Practice() const { return m.WriteTestMode == 0; }

// When there is no sentence to step forward to, the other command runs instead, so going on always
// has an effect to ask for.
void Inside::GoOn() {
    if (reading::CanStepForward(m)) m.reading.SenNextCommand_Click();
    else m.reading.SenBegainCommand_Click();
}

// Returns at once outside free spelling, so the sentence keys can call it without testing the
// mode. The text box is focused last and so ends up with the focus.
void Inside::RefocusFreeSpelling() {
    if (m.ModeIndex != ModeWrite) return;
    ui::Guarded([&] { m.spelling.WriteModePicture.SetFocus(); });
    ui::Guarded([&] { m.spelling.WriteText.SetFocus(); });
}

void Inside::EmptyFillInBox() {
    m.fillInEntry.CurrentWordWriteText.SetText("");
    // The button's state is derived from the text, so this must follow the emptying.
    ui::Guarded([&] { m.fillInEntry.Command7[2].SetEnabled(!m.fillInEntry.CurrentWordWriteText.Text().empty()); });
}

namespace {

// Used on both key-down and key-up, so that the key which raises HoldRepeat is also one whose
// release handles it.
bool IsWordStepKey(int key) {
    return key == ui::key::Left || key == ui::key::Right || key == ui::key::F7 || key == ui::key::F8;
}

}  // namespace

void Inside::Form_KeyDown(int& keyCode, int) {
    if (LessonLoading()) return;
    const int key = keyCode;  // read, never changed
    m.fillin.BackCueAtText = 1;
    // A word step repeated by a held key starts no automatic hint: its key-up does.
    if (m.ModeIndex == ModeWriteWord && Practice() && IsWordStepKey(key)) m.presenter.HoldRepeat = true;
    switch (key) {
        case ui::key::Back: BackspaceKey(); break;
        case ui::key::Shift: ShiftDown = true; break;
        // Control raises three flags at once, and they stay up until the next key release,
        // whichever key that is.
        case ui::key::Control:
            SenSetWord = true;
            AllSetWord = true;
            CtrlDown = true;
            break;
        case ui::key::Space: SpaceKey(); break;
        case ui::key::PageUp: PageUpKey(); break;
        case ui::key::PageDown: PageDownKey(); break;
        case ui::key::Home: HomeKey(); break;
        case ui::key::Left: LeftKey(); break;
        case ui::key::Up: UpKey(); break;
        case ui::key::Right: RightKey(); break;
        case ui::key::Down: DownKey(); break;
        case ui::key::F1:
        case ui::key::F2:
        case ui::key::F3:
        case ui::key::F4:
        case ui::key::F5: CueKeyDown(key); break;
        case ui::key::F6: F6Key(); break;
        case ui::key::F7: F7Key(); break;
        case ui::key::F8: F8Key(); break;
        case ui::key::F9: F9Key(); break;
        case ui::key::F10: F10Key(); break;
        case ui::key::F11: F11Key(); break;
        case ui::key::F12: F12Key(); break;
        default: break;
    }
    // Runs after the handler, so the tail judges the mode and the tips as the handler left them.
    KeyDownTail(key);
}

void Inside::KeyDownTail(int key) {
    // These three keys leave the whole-word text on screen; any other key pressed in word
    // dictation while it is visible calls ReturnWrite.
    const bool keepsWholeWord = key == ui::key::F9 || key == ui::key::F10 || key == ui::key::F11;
    if (m.ModeIndex == ModeWriteWord && m.dictationElements.WriteWholeWordText().Visible() && !keepsWholeWord)
        m.dictation.ReturnWrite();
    // Word dictation hides the word panel on every key, reverse dictation on every key but
    // Control, so holding Control there keeps the panel in view.
    if (m.ModeIndex == ModeWriteWord || (m.ModeIndex == ModeBack && key != ui::key::Control))
        dictionary::HideWordPanel(m);
}

void Inside::Form_KeyUp(int& keyCode, int) {
    if (LessonLoading()) return;
    ReleaseHeldKeys(*this);
    // Lets the next Right key go on to another sentence; see RightKey.
    KeyReleased = 1;
    if (m.ModeIndex == ModeWriteWord && Practice() && IsWordStepKey(keyCode)) {
        // The timer starts on release rather than on each repeat, and only if no hint box is
        // already showing. HoldRepeat is cleared either way.
        if (m.presenter.HoldRepeat && !m.hintBoxFrame.WordCuePicture.Visible()) m.keyWordButtons.Timer20.Restart();
        m.presenter.HoldRepeat = false;
    }
}

// Clears all four flags together, not just the one belonging to the key that went up.
void ReleaseHeldKeys(Modes& keys) { keys.SenSetWord = keys.AllSetWord = keys.CtrlDown = keys.ShiftDown = false; }

// While the tip for a right word is showing, one Backspace empties the whole box instead of taking
// off a single letter. Without the tip the text is left to the focused control. Free spelling only
// has its tip hidden.
void Inside::BackspaceKey() {
    switch (m.ModeIndex) {
        case ModeCurrentWord:
            if (m.fillInElements.CurrentWordRightTip().Visible()) EmptyFillInBox();
            break;
        case ModeBack:
            if (m.dictationElements.BackWordRightTip().Visible()) {
                m.resultsAndReverseInput.BackText.SetText("");
                m.dictationElements.BackTargetMarker().SetVisible(false);
            }
            break;
        case ModeWriteWord:
            if (m.dictationElements.WriteWordRightTip().Visible()) {
                m.wordDictation.WriteWordText.SetText("");
                // The count of right letters or words belongs to the text just emptied, so it must
                // go back to 0 with it.
                m.dictation.WordRightCount = 0;
            }
            break;
        case ModeWrite: m.dictationElements.PenSenRightTip().SetVisible(false); break;
        case ModeVoice:
            if (m.fillInElements.RecordWordRightTip().Visible()) m.fillInElements.RecordCopyText().SetText("");
            break;
        default: break;
    }
}

void Inside::SpaceKey() {
    // Read before any branch runs, since BackToRest, WriteToRest and GoOn may change what the
    // label shows.
    const double score = base::Val(m.sentenceScore.SenFractionLabel.Caption());
    const bool belowPass = score < m.menus.SetFraction;
    if (m.ModeIndex == ModeBack && m.dictationElements.BackSenDoneTip().Visible()) {
        // In a test with a pass mark of 80, a score of 70 goes to BackToRest unless the done
        // picture is visible. Practice, a score of 80 or more, or the visible picture leads to
        // GoOn. The input is emptied in each case.
        if (!Practice() && belowPass && !m.dictationElements.BackSenDonePicture().Visible()) m.dictation.BackToRest();
        else GoOn();
        m.resultsAndReverseInput.BackText.SetText("");
        m.dictationElements.BackTargetMarker().SetVisible(false);
    }
    if (m.ModeIndex == ModeWriteWord && m.dictationElements.WriteSenDoneTip().Visible() && Practice()) {
        GoOn();
        m.loaderTimers.Timer18.Restart();
    }
    if (m.ModeIndex == ModeWriteWord && m.dictationElements.WriteSenDoneTip().Visible() && !Practice()) {
        // The same rule as for reverse dictation; Timer18 is restarted only when the sentence is
        // left, not after WriteToRest.
        if (belowPass && !m.dictationElements.WriteSenDonePicture().Visible()) {
            m.dictation.WriteToRest();
        } else {
            GoOn();
            m.loaderTimers.Timer18.Restart();
        }
    }
}

void Inside::PageUpKey() {
    if (m.ModeIndex == ModeCurrentWord) {
        if (m.keyWordButtons.Command5.Enabled()) m.fillin.BackKeyWord();
        return;
    }
    if (reading::CanStepBack(m)) {
        m.reading.SenBackCommand_Click();
        // The typed text is dropped only when a step back was really taken; at the first sentence
        // it stays.
        if (m.ModeIndex == ModeWrite) m.spelling.WriteText.SetText("");
    }
    RefocusFreeSpelling();
}

void Inside::PageDownKey() {
    if (m.ModeIndex == ModeCurrentWord || m.ModeIndex == ModeVoice) {
        // Command1 takes precedence; LastWordNext is reached only when it is disabled and Command6
        // is enabled. With both disabled the key does nothing, and it never falls through to the
        // sentence step.
        if (m.keyWordButtons.Command1.Enabled()) m.fillin.NextKeyWord();
        else if (m.keyWordButtons.Command6.Enabled()) m.fillin.LastWordNext();
        return;
    }
    if (reading::CanStepForward(m)) {
        m.reading.SenNextCommand_Click();
        if (m.ModeIndex == ModeWrite) m.spelling.WriteText.SetText("");
    } else {
        m.reading.SenBegainCommand_Click();
    }
    RefocusFreeSpelling();
}

void Inside::HomeKey() {
    if (m.ModeIndex == ModeCurrentWord) {
        m.NoteReadSen = false;
        if (m.keyWordButtons.Command6.Enabled()) m.fillin.WordFrist();
        return;
    }
    m.reading.GoToFirstSentence();
}

void Inside::LeftKey() {
    switch (m.ModeIndex) {
        case ModeWriteWord: WordDictationBack(); break;
        case ModeBack: m.dictation.OrderPointBack(); break;
        case ModeCurrentWord: EmptyFillInBox(); break;
        default: break;
    }
}

void Inside::UpKey() {
    switch (m.ModeIndex) {
        case ModeWriteWord:
        case ModeWrite:
        case ModeBack:
            if (reading::CanStepBack(m)) m.reading.SenBackCommand_Click();
            RefocusFreeSpelling();
            break;
        case ModeCurrentWord:
        case ModeVoice:
            if (m.keyWordButtons.Command5.Enabled()) m.fillin.BackKeyWord();
            break;
        default: break;
    }
}

void Inside::RightKey() {
    // Recorded before AnswerOrGoOn can run, the counterpart of the value F5Key sets.
    m.fillin.FillSource = fillin::FillByArrow;
    switch (m.ModeIndex) {
        case ModeWriteWord:
            if (!Practice()) break;
            // The button's state stands for a further word in this sentence. The panel takes the
            // focus before the step to that word.
            if (m.wordDictationButtons.WriteCommand[5].Enabled()) {
                ui::Guarded([&] { m.modePanels.WriteWordModePicture.SetFocus(); });
                m.dictation.WritWordNext();
            } else if (KeyReleased == 1) {
                GoOn();
            }
            break;
        case ModeBack: m.dictation.OrderPointNext(); break;
        case ModeCurrentWord: m.fillin.AnswerOrGoOn(); break;
        default: break;
    }
    // Together with the test above, this stops a held Right key at the end of a sentence: its
    // repeats find KeyReleased at 0, and GoOn waits until a key-up has set it to 1. Word steps are
    // not held back, so a held key still runs through the sentence.
    KeyReleased = 0;
}

void Inside::DownKey() {
    switch (m.ModeIndex) {
        case ModeWriteWord:
        case ModeWrite:
        case ModeBack:
            // Goes on without testing the practice setting, unlike the Right key in word
            // dictation.
            GoOn();
            RefocusFreeSpelling();
            break;
        case ModeCurrentWord:
        case ModeVoice:
            if (m.keyWordButtons.Command1.Enabled()) m.fillin.NextKeyWord();
            else if (m.keyWordButtons.Command6.Enabled()) m.fillin.LastWordNext();
            break;
        default: break;
    }
}

}  // namespace modes
