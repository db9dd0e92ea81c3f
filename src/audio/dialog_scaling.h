#pragma once
// How a dialog fits itself to a screen that is not at 96 dpi when it loads: every size and
// place and every font grows by 96/dpi, and the dialog then shows itself.
#include "ui/form.h"

namespace audio {

// The factor 1440 / dpi / 15, or 1 when the screen reports 0 or 96 dpi.
double DialogScaleFactor(int dpi);

// Scales the dialog and its controls by the screen's factor; does nothing at factor 1.
// A step that fails is skipped.
void ScaleDialogOnLoad(ui::Form& dialog);

}  // namespace audio
