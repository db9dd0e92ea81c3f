#include "layout/button_row.h"

#include "app/main_form.h"

namespace layout {

void BuildButtonRow(app::MainForm& m, std::span<const RowButton> row, ui::Control& panel, double width) {
    for (const RowButton& b : row) {
        ui::Button& button = b.button(m);
        button.SetContainer(&panel);
        button.Move(b.left, kRowTop, width, kRowButtonHeight);
        button.ZOrder(0);
        if (b.caption) button.SetCaption(b.caption);
        else if (button.Caption().empty()) button.SetCaption("首句");
        if (b.always) button.SetVisible(true);
    }
}

}  // namespace layout
