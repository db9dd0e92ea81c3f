#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.
// The in-memory lesson: element i of each is record i.

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class LessonRecordControls {
    ui::Form& window_;

public:
    explicit LessonRecordControls(ui::Form& window) : window_(window) {}
    LessonRecordControls(const LessonRecordControls&) = delete;
    LessonRecordControls& operator=(const LessonRecordControls&) = delete;

    ui::ControlArray<ui::Label> BasicLabel{window_, "BasicLabel"};  // record i (hidden store)
    ui::ControlArray<ui::Label> Label2{window_, "Label2"};          // every record while the key filter is on
};

}  // namespace app
