#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class BookCountControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The number of lessons of the current course, counted from its results file.
    ui::Label& BookLessonCountLabel = window_.Add<ui::Label>("BookLessonCountLabel");
};

}  // namespace app
