#pragma once
// The results page lives with dictation (dictation/results_panel.cpp), which alone uses
// it; the main window's roster (app/main_controls.cpp) makes the group in its place in
// the window's order. Names and indices are the program's own.

#include "ui/button.h"
#include "ui/choice.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/lists.h"

namespace dictation {

class ResultsPageControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The results page: the lesson view (List2 passed, List1 not yet), the book view over it
    // (List3 finished lessons, List4 the others) with the course's bar, and its buttons.
    ui::OptionButton& Option1 = window_.Add<ui::OptionButton>("Option1");  // "本册成绩"
    ui::OptionButton& Option2 = window_.Add<ui::OptionButton>("Option2");  // "本课成绩"
    ui::ListBox& List1 = window_.Add<ui::ListBox>("List1");
    ui::ListBox& List2 = window_.Add<ui::ListBox>("List2");
    ui::ListBox& List4 = window_.Add<ui::ListBox>("List4");
    ui::ControlArray<ui::Button> ResultsSetCommand{window_, "ResultsSetCommand"};
    ui::PictureBox& BookProgressPicture = window_.Add<ui::PictureBox>("BookProgressPicture");
    ui::PictureBox& BookWidthPicture = window_.Add<ui::PictureBox>("BookWidthPicture");
    ui::Label& WriteLessonCountLabel = window_.Add<ui::Label>("WriteLessonCountLabel");  // lessons finished
};

}  // namespace dictation
