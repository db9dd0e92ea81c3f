// The Click handlers of the tools and sentence-edit menus.
#include "app/main_form.h"
#include "editing/editing.h"
#include "menus/form2.h"

namespace editing {

void Editing::BindHandlers() {
    m.form2.ytg.Click = [this](int i) { ytg_Click(i); };
    m.form2.SenEdit.Click = [this](int i) { SenEdit_Click(i); };
}

}  // namespace editing
