// The Click handlers of the font menus.
#include "app/main_form.h"
#include "fonts/fonts.h"
#include "fonts/menu_entries.h"

namespace fonts {

// Builds the subsystem for a main form and routes the four font menus' clicks to it, item index
// included; the handlers hold this, so the object must outlive them.
std::unique_ptr<Fonts> MakeFonts(app::MainForm& form) { return std::make_unique<Inside>(form); }

void Inside::BindHandlers() {
    FontMenusOf(m.form2).MiniSize.Click = [this](int i) { MiniSize_Click(i); };
    FontMenusOf(m.form2).AllFontSize.Click = [this](int i) { AllFontSize_Click(i); };
    FontMenusOf(m.form2).SenSize.Click = [this](int i) { SenSize_Click(i); };
    FontMenusOf(m.form2).VideoSize.Click = [this](int i) { VideoSize_Click(i); };
}

}  // namespace fonts
