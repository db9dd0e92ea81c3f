#pragma once
// Sentence study's next and previous buttons live with reading (reading/), which runs the
// panel and the sentence steps; the other panels' steps, the presenter and the keys ask
// whether they are enabled through reading::CanStepForward and CanStepBack. The main window's roster (app/main_controls.cpp) makes the group
// in its place in the window's order; names and indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace reading {

class SentenceStepControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // "下一句" and "上一句": enabled while a next and a previous sentence exist.
    ui::Button& SenNextCommand = window_.Add<ui::Button>("SenNextCommand");
    ui::Button& SenBackCommand = window_.Add<ui::Button>("SenBackCommand");
};

}  // namespace reading
