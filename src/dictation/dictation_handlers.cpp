// The handlers of the dictation menus.
#include "app/main_form.h"
#include "dictation/dictation.h"
#include "menus/form2.h"

namespace dictation {

// Routes clicks on the dictation menu items to this subsystem's procedures. LookTip and WriteSet6
// share one handler, as do the two results items. Each handler captures this, so the object must
// exist whenever a click arrives.
void Dictation::BindHandlers() {
    m.form2.LookTip.Click = [this] { LookTip_Click(); };
    m.form2.WriteSet6.Click = [this] { LookTip_Click(); };
    m.form2.LookBackResults.Click = [this] { ShowResults(); };
    m.form2.LookResults.Click = [this] { ShowResults(); };
    m.form2.SenSetChinese.Click = [this] { SenSetChinese_Click(); };
    m.form2.BackSetChinese.Click = [this] { BackSetChinese_Click(); };
    m.form2.SetChineseText.Click = [this] { SetChineseText_Click(); };
    m.form2.SetEnglishText.Click = [this] { SetEnglishText_Click(); };
}

}  // namespace dictation
