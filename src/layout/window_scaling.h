#pragma once
// Scaling a window and its controls once by a factor: the main window at start-up and the
// dialogs on a screen that is not at 96 dpi, so that they keep their designed pixels.
#include <functional>
#include <optional>
#include <string>

#include "ui/types.h"

namespace ui {
class Form;
}

namespace layout {

// Which controls refresh their font, which are lines and which images show their picture at
// its own size.
enum class ScalingRule {
    // By kind: buttons, rich-text boxes and tree views refresh their font; lines come to
    // the front after their end points are scaled; images that do not stretch.
    TypeBased,
    // By name: "Command..." and "RichTextBox..." refresh their font; "Line..." are lines;
    // images that do not stretch.
    NameBased,
    // NameBased, but every "Image..." control is an image, whatever its stretching.
    NameBasedAllImages,
};

struct WindowScaling {
    ScalingRule rule = ScalingRule::TypeBased;
    // Whether the font group of the rule draws its new font (its caption set again, a
    // disabled one enabled and disabled again); the main window's controls do not.
    bool refreshFonts = true;
    // The pixel size of a picture file; nothing when it cannot be read (the scaled size stays).
    std::function<std::optional<ui::Point>(const std::string& picture)> pictureSize;
};

// Every place, size, font and line end of the window and its controls times k (in single
// precision), the controls told by the rule; a step a control refuses is skipped. Timers
// and menus have neither a box nor a font.
void ScaleWindowBy(ui::Form& window, float k, const WindowScaling& how);

}  // namespace layout
