#pragma once
// How a dialog fits itself to a screen that is not at 96 dpi when it loads: every size and
// place and every font grows by 96/dpi, and the dialog then shows itself.
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"

namespace audio {

// The factor 1440 / dpi / 15, or 1 when the screen reports 0 or 96 dpi.
double DialogScaleFactor(int dpi);

// The title row of the program's borderless dialogs: the icon and the white bold caption.
void BuildDialogTitle(ui::ControlArray<ui::Image>& icons, ui::ControlArray<ui::Label>& labels, const char* caption);

// A borderless dialog moved by dragging its background with the left button.
class BackgroundDrag {
public:
    explicit BackgroundDrag(ui::Form& dialog);

private:
    double x_ = 0, y_ = 0;
};

// Scales the dialog and its controls by the screen's factor; does nothing at factor 1.
// A step that fails is skipped.
void ScaleDialogOnLoad(ui::Form& dialog);

}  // namespace audio
