// The Click handler of the tools submenu.
#include "app/main_form.h"
#include "menus/form2.h"
#include "scores/scores.h"

namespace scores {

void Scores::BindHandlers() {
    m.form2.HelpTool.Click = [this](int i) { HelpTool_Click(i); };
}

}  // namespace scores
