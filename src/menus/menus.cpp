#include "menus/menus.h"

#include "app/main_form.h"
#include "menus/form2.h"
#include "menus/tick_reset.h"

namespace menus {

void Menus::mlt() {
    Form2& menuWindow = m.form2;
    menuWindow.EnsureLoaded();
    for (const TickStep& step : TickResetSteps()) {
        for (int i = step.first; i <= step.last; ++i) {
            ui::Menu* item = menuWindow.FindEntry(step.name, i);
            if (!item) return;  // a failing step ends the reset; start-up goes on
            item->SetChecked(step.ticked);
        }
    }
}

}  // namespace menus
