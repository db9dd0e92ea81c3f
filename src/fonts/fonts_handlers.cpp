// The Click handlers of the font menus.
#include "app/main_form.h"
#include "fonts/fonts.h"
#include "menus/form2.h"

namespace fonts {

void Fonts::BindHandlers() {
    m.form2.MiniSize.Click = [this](int i) { MiniSize_Click(i); };
    m.form2.AllFontSize.Click = [this](int i) { AllFontSize_Click(i); };
    m.form2.SenSize.Click = [this](int i) { SenSize_Click(i); };
    m.form2.VideoSize.Click = [this](int i) { VideoSize_Click(i); };
}

}  // namespace fonts
