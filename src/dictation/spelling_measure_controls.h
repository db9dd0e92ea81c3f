#pragma once
// Free spelling's measuring labels live with dictation (dictation/), which runs the
// panel; the fonts reach them too. The main window's roster (app/main_controls.cpp) makes
// the group in its place in the window's order. Names and indices are the program's own.

#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace dictation {

class SpellingMeasureControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Hidden labels that measure the sentence a part at a time in rows; element 0 measures
    // the sentence font ("w").
    ui::ControlArray<ui::Label> Label4{window_, "Label4"};
};

}  // namespace dictation
