// The popup-menu window's own Click handlers and the one speed of every mode. Every other
// menu's clicks are bound by the subsystem that owns the menu, in its own BindHandlers, with
// the tick rule of menus/menu_ticks.h.
#include "app/main_form.h"
#include "audio/menu_entries.h"
#include "menus/form2.h"
#include "menus/shared_lists.h"
#include "modes/mode_table.h"

namespace menus {

void Form2::BindHandlers() {
    BackColorSet.Click = [this](int i) { BackColorSet_Click(i); };
    FaceColor.Click = [this](int i) { FaceColor_Click(i); };
}

void Form2::TickEverySpeedMenu(int item) {
    PlaySpeed = ValueAt(SharedList::Speeds, item, kSpeedNormal);
    audio.PlaySpeedSet.TickOnly(item);
    for (const modes::ModeRow& mode : modes::Rows())
        if (MenuArray* speeds = mode.speedMenu(m)) speeds->TickOnly(item);
}

}  // namespace menus
