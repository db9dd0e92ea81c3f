// The Click handlers of the practice menus.
#include "app/main_form.h"
#include "menus/form2.h"
#include "practice/practice.h"

namespace practice {

void Practice::BindHandlers() {
    m.form2.OrderSetChinese.Click = [this] { OrderSetChinese_Click(); };
    m.form2.ClickSetChinese.Click = [this] { ClickSetChinese_Click(); };
}

}  // namespace practice
