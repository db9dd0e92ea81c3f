#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/lists.h"
#include "ui/tree_view.h"

namespace app {

class CourseControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Counters held as hidden captions.
    ui::Label& SenCountLabel = window_.Add<ui::Label>("SenCountLabel");
    ui::Label& WordCountLabel = window_.Add<ui::Label>("WordCountLabel");
    ui::Label& WriteCountLabel = window_.Add<ui::Label>("WriteCountLabel");
    // Lesson titles of the panels.
    ui::Label& TextLessonTitleLabel = window_.Add<ui::Label>("TextLessonTitleLabel");
    ui::Label& SenLessonTitleLabel = window_.Add<ui::Label>("SenLessonTitleLabel");
    ui::Label& AllLessonTitleLabel = window_.Add<ui::Label>("AllLessonTitleLabel");
    ui::Label& VideoLessonTitleLabel = window_.Add<ui::Label>("VideoLessonTitleLabel");
    // The course tree and the course's dictation results.
    ui::TreeView& TreeView1 = window_.Add<ui::TreeView>("TreeView1");
    ui::ListBox& List3 = window_.Add<ui::ListBox>("List3");
};

}  // namespace app
