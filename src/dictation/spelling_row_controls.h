#pragma once
// Free spelling's button row lives with dictation (dictation/), which runs the free spelling
// panel; the presenter also reaches it. The main window's roster (app/main_controls.cpp) makes
// the group in its place in the window's order; names and indices are the program's own.

#include "layout/designed.h"
#include "ui/button.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace dictation {

class SpellingRowControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::ControlArray<ui::Button> WriteModeCommand{window_, "WriteModeCommand"};

    // The row's template in its panel (layout/designed_layout.cpp applies it right after
    // word dictation's).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"WriteModeCommand", 0, "WriteModePicture", -1, 315, 5850, 1200, 420, layout::Keep},
    };
    // clang-format on
};

}  // namespace dictation
