/*
 * Gives dialogs a common title, lets them be dragged by their background, and rescales them with
 * their controls for the screen's dpi.
 */
#include "audio/dialog_scaling.h"

#include "ui/environment.h"
#include "ui/guarded.h"
#include "ui/shapes.h"

namespace audio {

double DialogScaleFactor(int dpi) {
    if (dpi <= 0 || dpi == 96) return 1;
    // Twips per pixel relative to the 15 of 96 dpi: 120 dpi gives 12 / 15 = 0.8.
    return 1440.0 / dpi / 15;
}

void BuildDialogTitle(ui::ControlArray<ui::Image>& icons, ui::ControlArray<ui::Label>& labels, const char* caption) {
    constexpr int kTitleIcon = 24, kTitleLabel = 111;
    icons.LoadIfMissing(kTitleIcon).Move(90, 150);
    ui::Label& title = labels.LoadIfMissing(kTitleLabel);
    title.Move(405, 165);
    title.SetCaption(caption);
    title.SetForeColor(ui::color::White);
    title.SetFontBold(true);
}

// Both handlers capture this object, so it must stay at its address while the dialog can raise
// mouse events.
BackgroundDrag::BackgroundDrag(ui::Form& dialog) {
    dialog.MouseDown = [this](int, int, double x, double y) { x_ = x, y_ = y; };
    dialog.MouseMove = [this, &dialog](int button, int, double x, double y) {
        if (button == 1) dialog.Move(dialog.Left() + x - x_, dialog.Top() + y - y_);
    };
}

// Call once per load: sizes are multiplied in place, so a second pass at 0.8 would leave 0.64.
void ScaleDialogOnLoad(ui::Form& dialog) {
    const double k = DialogScaleFactor(dialog.Env().Desktop().Dpi());
    if (k == 1) return;
    ui::Guarded([&] { dialog.Move(dialog.Left() * k, dialog.Top() * k, dialog.Width() * k, dialog.Height() * k); });
    for (const auto& owned : dialog.Controls()) {
        ui::Control& c = *owned;
        if (c.kind() == ui::Kind::Timer || c.kind() == ui::Kind::Menu) continue;
        // A line has two end points instead of a box, so it is scaled apart.
        if (c.kind() == ui::Kind::Line) {
            auto& line = static_cast<ui::Line&>(c);
            ui::Guarded([&] {
                line.SetX1(line.X1() * k);
                line.SetY1(line.Y1() * k);
                line.SetX2(line.X2() * k);
                line.SetY2(line.Y2() * k);
                line.ZOrder(0);
            });
            continue;
        }
        ui::Guarded([&] { c.Move(c.Left() * k, c.Top() * k, c.Width() * k, c.Height() * k); });
        ui::Guarded([&] { c.SetFontSize(c.Font().Size * k); });
    }
    dialog.Show();
}

}  // namespace audio
