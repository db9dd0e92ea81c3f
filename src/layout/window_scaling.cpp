#include "layout/window_scaling.h"

#include "ui/containers.h"
#include "ui/form.h"
#include "ui/guarded.h"
#include "ui/shapes.h"

namespace layout {
namespace {

// Single precision, as the factor itself is: 9630 twips at 0.8 give exactly 7704, and 12255
// twips at the factor of 120 dpi 9804, not 9804.000146.
double Scaled(double v, float k) { return static_cast<double>(static_cast<float>(v * static_cast<double>(k))); }

bool IsFontGroup(const ui::Control& c, ScalingRule rule) {
    if (rule == ScalingRule::TypeBased)
        return c.kind() == ui::Kind::Button || c.kind() == ui::Kind::RichTextBox || c.kind() == ui::Kind::TreeView;
    return c.Name().starts_with("Command") || c.Name().starts_with("RichTextBox");
}

bool IsLine(const ui::Control& c, ScalingRule rule) {
    if (c.kind() != ui::Kind::Line) return false;
    return rule == ScalingRule::TypeBased || c.Name().starts_with("Line");
}

bool IsNaturalSizeImage(const ui::Control& c, ScalingRule rule) {
    if (rule == ScalingRule::NameBasedAllImages) return c.kind() == ui::Kind::Image && c.Name().starts_with("Image");
    return c.kind() == ui::Kind::Image && !static_cast<const ui::Image&>(c).Stretch();
}

// A line has end points instead of a box; it keeps its shape.
void ScaleLine(ui::Control& c, float k, ScalingRule rule) {
    auto& line = static_cast<ui::Line&>(c);
    ui::Guarded([&] {
        line.SetX1(Scaled(line.X1(), k));
        line.SetX2(Scaled(line.X2(), k));
        line.SetY1(Scaled(line.Y1(), k));
        line.SetY2(Scaled(line.Y2(), k));
    });
    if (rule == ScalingRule::TypeBased) line.ZOrder(0);
}

// The button control and the rich-text box draw their new font only once their caption
// is set again; a disabled one is enabled and disabled again for the same reason.
void RefreshFont(ui::Control& c) {
    const std::string caption = c.Caption();
    c.SetCaption(caption);
    if (!c.Enabled()) {
        c.SetEnabled(true);
        c.SetEnabled(false);
    }
}

void GiveImageItsPictureSize(ui::Image& image, const WindowScaling& how, double twipsPerPixel) {
    image.SetStretch(false);
    if (image.Picture().empty() || !how.pictureSize) return;
    const auto pixels = how.pictureSize(image.Picture());
    if (!pixels) return;  // unreadable: the scaled size stays
    ui::Guarded([&] { image.Move(image.Left(), image.Top(), pixels->X * twipsPerPixel, pixels->Y * twipsPerPixel); });
}

void ScaleControl(ui::Control& c, float k, const WindowScaling& how, double twipsPerPixel) {
    if (c.kind() == ui::Kind::Timer || c.kind() == ui::Kind::Menu) return;
    if (IsLine(c, how.rule)) return ScaleLine(c, k, how.rule);
    if (c.kind() != ui::Kind::Line)
        ui::Guarded(
            [&] { c.Move(Scaled(c.Left(), k), Scaled(c.Top(), k), Scaled(c.Width(), k), Scaled(c.Height(), k)); });
    ui::Guarded([&] { c.SetFontSize(Scaled(c.Font().Size, k)); });
    if (how.refreshFonts && IsFontGroup(c, how.rule)) RefreshFont(c);
    if (IsNaturalSizeImage(c, how.rule)) GiveImageItsPictureSize(static_cast<ui::Image&>(c), how, twipsPerPixel);
}

}  // namespace

void ScaleWindowBy(ui::Form& window, float k, const WindowScaling& how) {
    ui::Guarded([&] {
        window.Move(Scaled(window.Left(), k), Scaled(window.Top(), k), Scaled(window.Width(), k),
                    Scaled(window.Height(), k));
    });
    const double twipsPerPixel = window.Env().Desktop().TwipsPerPixel();
    for (const auto& owned : window.Controls()) ScaleControl(*owned, k, how, twipsPerPixel);
}

}  // namespace layout
