#pragma once
// Sentence recall's button row lives with practice (practice/), which runs the recall panel;
// the presenter also reaches it. The main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order; names and indices are the program's own.

#include "layout/designed.h"
#include "ui/button.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace practice {

class RecallButtonControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::ControlArray<ui::Button> ClickWordModeCommand{window_, "ClickWordModeCommand"};

    // The row's template in its panel (layout/designed_layout.cpp applies it right after
    // word ordering's).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"ClickWordModeCommand", 0, "ClickWordModePicture", -1, 315, 5850, 1200, 420, layout::Keep},
    };
    // clang-format on
};

}  // namespace practice
