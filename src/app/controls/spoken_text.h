#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class SpokenTextControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The current sentence's plain English, which the English voice reads (set by the presenter).
    ui::Label& SenEnglishTextLabel = window_.Add<ui::Label>("SenEnglishTextLabel");
};

}  // namespace app
