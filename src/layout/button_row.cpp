/*
 * Sets up a panel's buttons from a table and records each in rowButtons, which PlacedByDesign
 * consults before the design tables.
 */
#include "layout/button_row.h"

#include "app/main_form.h"
#include "layout/designed.h"
#include "layout/layout.h"
#include "ui/button.h"

namespace layout {

void BuildButtonRow(app::MainForm& m, std::span<const RowButton> row, ui::Control& panel, double width, double top,
                    double height) {
    for (const RowButton& b : row) {
        ui::Button& button = b.button(m);
        InsideOf(m.layout).rowButtons.insert(&button);
        button.SetContainer(&panel);
        button.Move(b.left, top, width, height);
        button.ZOrder(0);
        // With a null caption, text already on the button stays; only an empty one gets 首句.
        if (b.caption) button.SetCaption(b.caption);
        else if (button.Caption().empty()) button.SetCaption("首句");
        // Otherwise visibility is left as it was, not cleared.
        if (b.always) button.SetVisible(true);
    }
}

bool Inside::PlacedByDesign(const ui::Control& c) const {
    return rowButtons.count(&c) != 0 || HasDesignedPlace(c.Name(), c.Index());
}

}  // namespace layout
