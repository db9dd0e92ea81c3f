#pragma once
// Free spelling's next and previous buttons live with dictation (dictation/), which runs the
// free spelling panel; the presenter enables them with the other panels' sentence buttons. The
// main window's roster (app/main_controls.cpp) makes the group in its place in the window's
// order; names and indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace dictation {

class SpellingStepControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // "下一句" and "上一句" of the free spelling panel.
    ui::Button& WriteSenNextCommand = window_.Add<ui::Button>("WriteSenNextCommand");
    ui::Button& WriteSenBackCommand = window_.Add<ui::Button>("WriteSenBackCommand");
};

}  // namespace dictation
