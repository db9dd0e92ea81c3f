#pragma once
// Word dictation's button row lives with dictation (dictation/), which runs the word dictation
// panel; the presenter and the keys also reach it. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order; names and
// indices are the program's own.

#include "layout/designed.h"
#include "ui/button.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace dictation {

class WordDictationButtonControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::ControlArray<ui::Button> WriteCommand{window_, "WriteCommand"};  // 0 first, 1 back, 2 next

    // The row's template in its panel (layout/designed_layout.cpp applies it after free
    // spelling's typing rows and the translation rows' templates).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"WriteCommand", 0, "WriteWordModePicture", -1, 2955, 5850, 1200, 420, layout::Keep},
    };
    // clang-format on
};

}  // namespace dictation
