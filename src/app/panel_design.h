#pragma once
// How the main window's pop-up panels are built: each control placed in its panel and shown
// with it, fixed captions sized to their text on the panel's background, and the title strip
// along the panel's top (a coloured band, the title in white, the close button at its right
// end). Sizes are design twips; start-up scales them with every other control.
#include <optional>
#include <string_view>

#include "ui/types.h"

namespace ui {
class Button;
class Control;
class Label;
}  // namespace ui

namespace app {

constexpr long kPanelTitleBand = ui::RGB(0, 84, 166);
constexpr double kPanelTitleHeight = 465;

// Puts `c` into `panel` at (left, top), of the given size where one is given, shown.
void PlaceIn(ui::Control& c, ui::Control& panel, double left, double top, std::optional<double> width = {},
             std::optional<double> height = {});

// A fixed caption in `panel`: as large as its text, drawn on the panel's background.
ui::Label& PlaceCaption(ui::Label& label, ui::Control& panel, double left, double top, std::string_view caption,
                        const ui::Font& font = {});

// The title strip of `panel`: `band` across its top, `title` on it.
void PlaceTitleStrip(ui::Control& panel, ui::Label& band, ui::Label& title, std::string_view caption,
                     const ui::Font& font = {});

// The picture close button at the right end of the title strip, as tall as the strip.
void PlaceCloseButton(ui::Control& panel, ui::Button& close, double width = 540);

// A close button at `left` in a title strip `stripHeight` tall along its window's or
// panel's top: from the strip's top to its foot, so that it stands within the strip.
void PlaceInTitleStrip(ui::Control& close, double left, double width, double stripHeight = kPanelTitleHeight);

}  // namespace app
