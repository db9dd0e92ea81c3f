#pragma once
// Free spelling's English check lives with dictation (dictation/), which runs the panel;
// the check's place is in the panel's design (dictation/spelling_controls.h). The main
// window's roster (app/main_controls.cpp) makes the group in its place in the window's
// order. Names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace dictation {

class SpellingCheckControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The check picture that shows or hides the English (the Chinese one is with the typing rows).
    ui::Image& EnglishCheckImage = window_.Add<ui::Image>("EnglishCheckImage");
};

}  // namespace dictation
