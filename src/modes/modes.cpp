// The elements of the shared arrays this subsystem works with, made when the window is built.
#include "modes/modes.h"

#include "app/main_form.h"
#include "fillin/fill_in.h"

namespace modes {

namespace {
using M = app::MainControls;
constexpr int kAutoCueMs = 10;
}  // namespace

Modes::Modes(app::MainForm& form) : m(form) {
    LoadOwnElements();
    BuildTabStrip();
    m.MiniModePicture.SetVisible(false);  // shown only by the mini player's entry
    m.Timer20.SetEnabled(false);
    m.Timer20.SetInterval(kAutoCueMs);
}

void Modes::BindHandlers() {
    m.Timer20.Tick = [this] {
        m.Timer20.SetEnabled(false);
        m.fillin.AutoCue();
    };
}

void Modes::LoadOwnElements() {
    for (int i : {M::kBackSenDoneTip, M::kBackInputPicture, M::kWriteSenDoneTip, M::kBackWordRightTip,
                  M::kRecordWordRightTip, M::kRecordFirstWordNotice, M::kVoiceAdjustPicture, M::kBackTargetMarker,
                  M::kCueAutoFillTip, M::kTestProgressPicture, M::kFirstSenNotice, M::kPenSenRightTip,
                  M::kWriteWordRightTip, M::kPhraseCueTip, M::kSenTipPicture}) {
        m.Picture7.LoadIfMissing(i);
    }
    m.Text1.LoadIfMissing(M::kWriteWholeWordText);
    for (int i = 1; i <= 5; ++i) m.CueOrderPicture.LoadIfMissing(i);
    for (int i = 1; i <= 4; ++i) m.CurrentWordTextLabel.LoadIfMissing(i);
}

}  // namespace modes
