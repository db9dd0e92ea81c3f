// Step 5 of start-up: on a screen that is not at 96 dpi the window and every control are
// scaled by the DPI factor, so that they keep their designed size in pixels, and the window
// shows at once.
#include "app/main_form.h"
#include "app/startup.h"
#include "app/startup_rules.h"
#include "ui/guarded.h"
#include "ui/shapes.h"

namespace app {

namespace {

double Scaled(double v, float ratio) { return SinglePrecision(v * double(ratio)); }

void ScaleGeometry(ui::Control& c, float ratio) {
    c.Move(Scaled(c.Left(), ratio), Scaled(c.Top(), ratio), Scaled(c.Width(), ratio), Scaled(c.Height(), ratio));
}

// A line has end points instead of a box; it keeps its shape and comes to the front.
void ScaleLine(ui::Line& line, float ratio) {
    ui::Guarded([&] {
        line.SetX1(Scaled(line.X1(), ratio));
        line.SetX2(Scaled(line.X2(), ratio));
        line.SetY1(Scaled(line.Y1(), ratio));
        line.SetY2(Scaled(line.Y2(), ratio));
    });
    line.ZOrder(0);
}

// An image that does not stretch its picture shows it at the picture's own size.
void FitPicture(ui::Image& image, const ui::Services& desktop) {
    if (image.Stretch() || image.Picture().empty()) return;
    const auto pixels = desktop.PictureSize(image.Picture());
    if (!pixels) return;
    const double twipsPerPixel = desktop.TwipsPerPixel();
    image.Move(image.Left(), image.Top(), pixels->X * twipsPerPixel, pixels->Y * twipsPerPixel);
}

}  // namespace

void StartUp::ScaleToScreen() {
    const float ratio = m.DpiRatio;
    if (m.DPI == 96 || m.DPI <= 0 || ratio == 1.0f) return;
    m.Move(Scaled(m.Left(), ratio), Scaled(m.Top(), ratio), Scaled(m.Width(), ratio), Scaled(m.Height(), ratio));
    for (const auto& control : m.Controls()) {
        ui::Control& c = *control;
        // Timers and menus have neither a box nor a font.
        if (c.kind() == ui::Kind::Timer || c.kind() == ui::Kind::Menu) continue;
        if (c.kind() == ui::Kind::Line) {
            ScaleLine(static_cast<ui::Line&>(c), ratio);
            continue;
        }
        ui::Guarded([&] { ScaleGeometry(c, ratio); });
        ui::Guarded([&] { c.SetFontSize(Scaled(c.Font().Size, ratio)); });
        if (c.kind() == ui::Kind::Image) ui::Guarded([&] { FitPicture(static_cast<ui::Image&>(c), m.env.Desktop()); });
    }
    m.Show();
}

}  // namespace app
