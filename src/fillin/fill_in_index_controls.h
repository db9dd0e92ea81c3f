#pragma once
// Word fill-in's key-word position lives with word fill-in (fillin/), which sets it; the
// main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order. Names and indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace fillin {

class FillInIndexControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Word fill-in: position of the current key word among the lesson's ("0" before the first).
    ui::Label& CurrentWordIndex = window_.Add<ui::Label>("CurrentWordIndex");
};

}  // namespace fillin
