// The playback choices of the popup menus: one speed for every mode (chosen in any mode's
// speed menu or the play buttons'), each mode's read count and interval, and what follows
// the end of full-text reading.
#include <string>

#include "app/main_form.h"
#include "audio/audio.h"
#include "audio/menu_entries.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "menus/menu_ticks.h"
#include "menus/shared_lists.h"
#include "modes/mode_table.h"

namespace audio {

void Inside::BindPlaybackMenus() {
    auto bindSpeeds = [this](menus::MenuArray* speeds) {
        speeds->Click = [this, speeds](int i) {
            m.form2.PlaySpeed = menus::ValueAt(menus::SharedList::Speeds, i, menus::kSpeedNormal);
            SetRateMenu();
            speeds->TickOnly(i);
        };
    };
    bindSpeeds(&AudioMenusOf(m.form2).PlaySpeedSet);
    for (const modes::ModeRow& mode : modes::Rows()) {
        const int modeIndex = mode.mode;
        if (menus::MenuArray* counts = mode.readCountMenu(m))
            menus::BindChoice({counts}, [this, modeIndex](int i) { ReadCountMenu_Click(modeIndex, i); });
        if (menus::MenuArray* intervals = mode.intervalMenu(m))
            menus::BindChoice({intervals}, [this, modeIndex](int i) { IntervalMenu_Click(modeIndex, i); });
        if (menus::MenuArray* speeds = mode.speedMenu(m)) bindSpeeds(speeds);
    }
    menus::BindChoice({&AudioMenusOf(m.form2).ReadEnd}, [this](int i) { m.menus.TM10 = std::to_string(i); });
}

}  // namespace audio
