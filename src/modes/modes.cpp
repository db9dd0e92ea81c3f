// The elements of the shared arrays this subsystem works with, made when the window is built.
#include "modes/modes.h"

#include <memory>

#include "app/controls/loader_timers.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "dictation/dictation_elements.h"
#include "dictionary/dictionary_elements.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/key_word_button_controls.h"
#include "modes/modes_elements.h"

namespace modes {

namespace {
using M = app::MainControls;
constexpr int kAutoCueMs = 10, kSetFocusMs = 500;
}  // namespace

std::unique_ptr<Modes> MakeModes(app::MainForm& form) { return std::make_unique<Inside>(form); }

// Prepares elements and timers only; the event handlers are attached by the separate call to
// BindHandlers.
Inside::Inside(app::MainForm& form) : m(form) {
    LoadOwnElements();
    LoadDelayTimers();
    LoadClickableLabels();
    BuildTabStrip();
    m.tabs.MiniModePicture.SetVisible(false);  // shown only by the mini player's entry
    // Kept off here; panel_steps::WordDictation restarts it when that mode's panel is shown.
    m.keyWordButtons.Timer20.SetEnabled(false);
    m.keyWordButtons.Timer20.SetInterval(kAutoCueMs);
    m.loaderTimers.SetFocusTimer.SetEnabled(false);
    m.loaderTimers.SetFocusTimer.SetInterval(kSetFocusMs);
}

void Inside::BindHandlers() {
    // The window sees every key first: the one keyboard map.
    m.SetKeyPreview(true);
    // The handlers capture this, so the object must live as long as the window can still raise
    // these events.
    m.KeyDown = [this](int& key, int shift) { Form_KeyDown(key, shift); };
    m.KeyUp = [this](int& key, int shift) { Form_KeyUp(key, shift); };
    m.tabs.TabImage.Click = [this](int i) { TabImage_Click(i); };
    m.Label1.Click = [this](int i) { Label1_Click(i); };
    m.loaderTimers.Timer25.Tick = [this](int i) { Timer25_Timer(i); };
    m.loaderTimers.SetFocusTimer.Tick = [this] { SetFocusTimer_Timer(); };
    // One tick per start: the timer is turned off first, so it cannot repeat, and a restart made
    // during AutoCue would not be undone afterwards.
    m.keyWordButtons.Timer20.Tick = [this] {
        m.keyWordButtons.Timer20.SetEnabled(false);
        m.fillin.AutoCue();
    };
}

void Inside::LoadOwnElements() {
    // Dictation, fill-in, audio, dictionary and the modes keep their pictures in the one Picture7
    // array. The named indices must therefore differ across all these subsystems, or two of them
    // would share one control. A new picture needs its constant added to this list.
    for (int i : {dictation::DictationElements::kBackSenDoneTip, dictation::DictationElements::kBackInputPicture,
                  dictation::DictationElements::kWriteSenDoneTip, dictation::DictationElements::kBackWordRightTip,
                  fillin::FillInElements::kRecordWordRightTip, fillin::FillInElements::kRecordFirstWordNotice,
                  audio::AudioElements::kVoiceAdjustPicture, dictation::DictationElements::kBackTargetMarker,
                  fillin::FillInElements::kCueAutoFillTip, dictation::DictationElements::kTestProgressPicture,
                  modes::ModesElements::kFirstSenNotice, dictation::DictationElements::kPenSenRightTip,
                  dictation::DictationElements::kWriteWordRightTip, fillin::FillInElements::kPhraseCueTip,
                  dictionary::DictionaryElements::kSenTipPicture}) {
        m.Picture7.LoadIfMissing(i);
    }
    m.Text1.LoadIfMissing(dictation::DictationElements::kWriteWholeWordText);
    // These elements are numbered 1 to 5, while the hint labels below are numbered 0 to 4; both
    // loops cover five elements, but their indices do not match.
    for (int i = 1; i <= 5; ++i) m.hintBox.CueOrderPicture.LoadIfMissing(i);
    // Word fill-in's hint row: each hint as wide as its text, the next one after it.
    for (int i = 0; i <= 4; ++i) m.fillInHints.CurrentWordTextLabel.LoadIfMissing(i).SetAutoSize(true);
}

}  // namespace modes
