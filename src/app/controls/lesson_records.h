#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.
// The in-memory lesson: element i of each is record i.

#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class LessonRecordControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::ControlArray<ui::Label> BasicLabel{window_, "BasicLabel"};  // record i (hidden store)
    ui::ControlArray<ui::Label> Label2{window_, "Label2"};          // every record while the key filter is on
};

}  // namespace app
