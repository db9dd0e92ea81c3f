#pragma once
// Sentence recall's button to sentence 1 lives with practice (practice/), which runs the
// recall panel. The main window's roster (app/main_controls.cpp) makes the group in its place
// in the window's order; names and indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace practice {

class RecallStartControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // "首句", or "下一课" while the lesson changes by itself at its end.
    ui::Button& WordBegainCommand = window_.Add<ui::Button>("WordBegainCommand");
};

}  // namespace practice
