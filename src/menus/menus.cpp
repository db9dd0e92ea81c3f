/*
 * Builds the popup-menu subsystem, ties the clicks on the icons, the link label and Form4 to their
 * handlers, and plays the steps of TickResetSteps onto the menu window at start-up.
 */
#include "menus/menus.h"

#include <memory>

#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "menus/form2.h"
#include "menus/tick_reset.h"
#include "tutorials/face.h"

namespace menus {

std::unique_ptr<Menus> MakeMenus(app::MainForm& form) { return std::make_unique<Inside>(form); }

// The base is constructed before moreMenus_, so at this point it can only take the reference;
// nothing may use the form through it yet.
Inside::Inside(app::MainForm& form) : Menus(moreMenus_), m(form), moreMenus_(form.env) {}

void Inside::BindHandlers() {
    m.windowLayout.Image10.Click = [this](int i) { Image10_Click(i); };
    m.windowLayout.RegLabel.MouseDown = [this](int b, int s, double x, double y) { RegLabel_MouseDown(b, s, x, y); };
    m.windowLayout.RegLabel.MouseUp = [this](int b, int s, double x, double y) { RegLabel_MouseUp(b, s, x, y); };
    Form4.tsn.Click = [this] { m.tutorials.tsn_Click(); };
    Form4.DownLoadLesson.Click = [this] { m.tutorials.DownLoadLesson_Click(); };
    Form4.WebSite.Click = [this] { m.tutorials.WebSite_Click(); };
}

void Inside::ResetMenuTicks() {
    Form2& menuWindow = m.form2;
    menuWindow.EnsureLoaded();
    for (const TickStep& step : TickResetSteps()) {
        // A single entry has kNoIndex as both first and last, so the loop runs once and looks it
        // up without a member index.
        for (int i = step.first; i <= step.last; ++i) {
            ui::Menu* item = menuWindow.FindEntry(step.name, i);
            if (!item) return;  // a failing step ends the reset; start-up goes on
            item->SetChecked(step.ticked);
        }
    }
}

}  // namespace menus
