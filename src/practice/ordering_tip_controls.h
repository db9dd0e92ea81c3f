#pragma once
// Word ordering's result banner lives with practice (practice/), which runs the ordering
// panel; its row of the window's design stands with the panel's
// (practice/practice_panel_controls.h). The main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order; names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace practice {

class OrderingTipControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::PictureBox& OrderRightTip = window_.Add<ui::PictureBox>("OrderRightTip");
};

}  // namespace practice
