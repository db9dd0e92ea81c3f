/*
 * Builds up panels from controls the caller owns, changing them in place and storing nothing.
 * PlaceIn is the shared step: the caption, title strip and close button functions go through it,
 * then adjust size, style or stacking. The strip and the button read the panel's width when
 * called, so it must be set beforehand.
 */
#include "app/panel_design.h"

#include "ui/button.h"
#include "ui/label.h"

namespace app {

namespace {
constexpr double kTitleInset = 120;
}

void PlaceIn(ui::Control& c, ui::Control& panel, double left, double top, std::optional<double> width,
             std::optional<double> height) {
    c.SetContainer(&panel);
    c.Move(left, top, width, height);
    // A loaded element starts hidden: what is placed in a panel shows with it.
    c.SetVisible(true);
}

ui::Label& PlaceCaption(ui::Label& label, ui::Control& panel, double left, double top, std::string_view caption,
                        const ui::Font& font) {
    PlaceIn(label, panel, left, top);
    label.SetAutoSize(true);
    label.SetBackStyle(ui::Transparent);
    label.SetFont(font);
    label.SetCaption(caption);
    return label;
}

void PlaceTitleStrip(ui::Control& panel, ui::Label& band, ui::Label& title, std::string_view caption,
                     const ui::Font& font) {
    PlaceIn(band, panel, 0, 0, panel.Width(), kPanelTitleHeight);
    band.SetAutoSize(false);
    band.SetCaption("");
    band.SetBackStyle(ui::Opaque);
    band.SetBackColor(kPanelTitleBand);
    // A copy takes the bold, so the caller's font stays as it was.
    ui::Font bold = font;
    bold.Bold = true;
    PlaceCaption(title, panel, kTitleInset, kTitleInset, caption, bold);
    title.SetForeColor(ui::color::White);
    title.ZOrder(0);  // over the band
}

void PlaceCloseButton(ui::Control& panel, ui::Button& close, double width) {
    PlaceIn(close, panel, 0, 0);
    // Right-aligned by its left edge: a panel 6000 wide with the default 540 gives 5460.
    PlaceInTitleStrip(close, panel.Width() - width, width);
    close.ZOrder(0);
}

void PlaceInTitleStrip(ui::Control& close, double left, double width, double stripHeight) {
    close.Move(left, 0, width, stripHeight);
}

}  // namespace app
