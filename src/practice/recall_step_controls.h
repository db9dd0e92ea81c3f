#pragma once
// Sentence recall's next and previous buttons live with practice (practice/), which runs the
// recall panel; the presenter enables them with the other panels' sentence buttons. The main
// window's roster (app/main_controls.cpp) makes the group in its place in the window's order;
// names and indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace practice {

class RecallStepControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // "下一句" and "上一句" of the recall panel.
    ui::Button& WordNextCommand = window_.Add<ui::Button>("WordNextCommand");
    ui::Button& WordBackCommand = window_.Add<ui::Button>("WordBackCommand");
};

}  // namespace practice
