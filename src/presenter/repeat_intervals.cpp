// The end-of-lesson wording, the free-spelling check reset, the sentence length and the
// repeat interval of every mode for sentence f.
#include <cmath>

#include "app/main_form.h"
#include "audio/playback_rules.h"
#include "base/text.h"
#include "menus/form2.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"

namespace presenter {
namespace {

// The modes with a repeat timer, in the order their intervals are set.
constexpr int kRepeatModes[] = {12, 6, 11, 10, 4, 8, 2, 1, 7};

}  // namespace

menus::MenuArray* Presenter::IntervalMenuOfMode(int modeIndex) const {
    menus::Form2& menus = m.form2;
    switch (modeIndex) {
        case 12: return &menus.MiniReadTimeSet;
        case 6: return &menus.RecordReadTimeSet;
        case 11: return &menus.BackReadTimeSet;
        case 10: return &menus.OrderReadTimeSet;
        case 4: return &menus.WriteReadTimeSet;
        case 8: return &menus.ClickReadTimeSet;
        case 2: return &menus.SenReadTimeSet;
        case 1: return &menus.AllReadTimeSet;
        case 7: return &menus.PenReadTimeSet;
        default: return nullptr;
    }
}

void Presenter::SetRepeatIntervals() {
    m.content.CommandCaption();

    if (m.ModeIndex == 7) {
        m.PenWrongPos = 1;
        m.PenTypedPos = 0;
        m.PenWrongFound = false;
        ui::RichTextBox& box = m.RichTextBox2;
        box.SetSelStart(0);
        box.SetSelLength(base::Len(m.SenEnglishTextLabel.Caption()));
        box.SetSelFontName(m.WriteEnglishCheck == 1 ? "Arial" : "Times New Roman");
        box.SetSelColor(0);
        box.SetSelUnderline(false);
        box.SetSelStart(0);
        box.SetSelLength(0);
    }

    // A start or end that is no number leaves the previous length; the cap still holds.
    const auto engine = BackupEngine() ? audio::PlayEngine::Backup : audio::PlayEngine::Default;
    if (std::isfinite(m.S1) && std::isfinite(m.S2))
        m.ReadInterval = audio::SentenceLengthMs(m.S1, m.S2, engine);
    if (m.ReadInterval > audio::kMaxSentenceLengthMs) m.ReadInterval = audio::kMaxSentenceLengthMs;

    for (int mode : kRepeatModes) {
        const double* code = m.audio.IntervalCodeOfMode(mode);
        ui::Timer* timer = m.audio.RepeatTimerOfMode(mode);
        menus::MenuArray* menu = IntervalMenuOfMode(mode);
        if (!code || !timer || !menu) continue;
        const auto item = audio::IntervalItemOfCode(*code);
        if (!item) continue;  // no menu code: no tick, the timer keeps its interval
        Guarded([&] { (*menu)[*item].SetChecked(true); });
        if (const auto pause = audio::RepeatPauseMs(*code, m.ReadInterval))
            Guarded([&] { timer->SetInterval(*pause); });
    }
}

}  // namespace presenter
