// The Click handlers of the font menus.
#include "app/main_form.h"
#include "fonts/fonts.h"
#include "fonts/menu_entries.h"
#include "menus/form2.h"

namespace fonts {

std::unique_ptr<Fonts> MakeFonts(app::MainForm& form) { return std::make_unique<Inside>(form); }

void Inside::BindHandlers() {
    m.form2.fonts.MiniSize.Click = [this](int i) { MiniSize_Click(i); };
    m.form2.fonts.AllFontSize.Click = [this](int i) { AllFontSize_Click(i); };
    m.form2.fonts.SenSize.Click = [this](int i) { SenSize_Click(i); };
    m.form2.fonts.VideoSize.Click = [this](int i) { VideoSize_Click(i); };
}

}  // namespace fonts
