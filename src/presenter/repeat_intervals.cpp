// The end-of-lesson wording, the free-spelling check reset, the sentence length and the
// repeat interval of every mode for the current sentence.
#include "app/controls/spoken_text.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/playback_rules.h"
#include "base/text.h"
#include "content/face.h"
#include "dictation/spelling_line_controls.h"
#include "menus/menu_array.h"
#include "modes/mode_table.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"
#include "ui/rich_text_box.h"
#include "ui/timer.h"

namespace presenter {

void Inside::SetRepeatIntervals() {
    m.content.CommandCaption();

    if (m.ModeIndex == modes::ModeWrite) {
        PenWrongPos = 1;
        PenTypedPos = 0;
        PenWrongFound = false;
        ui::RichTextBox& box = m.spellingLines.RichTextBox2;
        box.SetSelStart(0);
        box.SetSelLength(base::Len(m.spokenText.SenEnglishTextLabel.Caption()));
        box.SetSelFontName(WriteEnglishCheck == 1 ? "Arial" : "Times New Roman");
        box.SetSelColor(0);
        box.SetSelUnderline(false);
        box.SetSelStart(0);
        box.SetSelLength(0);
    }

    m.ReadInterval = audio::SentenceLengthMs(m.StretchStart, m.StretchEnd);

    // Every mode with a repeat timer, whatever mode is current; they do not depend on each other.
    for (const modes::ModeRow& mode : modes::Rows()) {
        const double* code = mode.intervalCode(m);
        ui::Timer* timer = mode.repeatTimer(m);
        menus::MenuArray* menu = mode.intervalMenu(m);
        if (!code || !timer || !menu) continue;
        const auto item = audio::IntervalItemOfCode(*code);
        if (!item) continue;  // no menu code: no tick, the timer keeps its interval
        Guarded([&] { (*menu)[*item].SetChecked(true); });
        if (const auto pause = audio::RepeatPauseMs(*code, m.ReadInterval))
            Guarded([&] { timer->SetInterval(*pause); });
    }
}

}  // namespace presenter
