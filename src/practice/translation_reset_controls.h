#pragma once
// Translation practice's reset button lives with practice (practice/), which runs the
// panel; the layout and the panel steps reach it too. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order. Names and
// indices are the program's own.

#include "layout/designed.h"
#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace practice {

class TranslationResetControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Button& ResetCommand = window_.Add<ui::Button>("ResetCommand");

    // Its place in the window's design, in the translation panel's foot (layout/designed_layout.cpp
    // applies it after the panel's option button, before the full text's check,
    // reading/full_text_chinese_check_controls.h).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"ResetCommand", -1, "TextModePicture", -1, 7495, 6660, 1200, 330, layout::Show},
    };
    // clang-format on
};

}  // namespace practice
