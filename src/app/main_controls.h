#pragma once
// Every control of the main window, declared in this one place so that no two
// subsystems ever create the same control twice. Controls are grouped by the
// subsystem whose behaviour first needs them; names and indices are the
// program's own. Element 0 of each array is its template (see ui/control_array.h).
//
// Add a control with a one-line member, e.g.
//   ui::ControlArray<ui::Label> BasicLabel{*this, "BasicLabel"};
//   ui::Label& SenCountLabel = Add<ui::Label>("SenCountLabel");
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace app {

class MainControls : public ui::Form {
public:
    explicit MainControls(ui::Environment& env) : ui::Form(env, "MainForm") {}

    // --- Course content ---

    // --- Word dictionary ---

    // --- Audio engines ---

    // --- Sentence presenter ---

    // --- Study modes, reading, exercises, video, scores (later) ---
};

}  // namespace app
