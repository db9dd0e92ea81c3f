#pragma once
// Word fill-in's buttons live with word fill-in (fillin/), which alone uses them; the
// main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order. Names and indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace fillin {

class FillInButtonControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Word fill-in's "读句" and its answer button "填写"; the substitutes of a disabled
    // "上一词" in fill-in (3) and word-in-sentence study (4).
    ui::Button& Command8 = window_.Add<ui::Button>("Command8");
    ui::Button& Command9 = window_.Add<ui::Button>("Command9");
};

}  // namespace fillin
