#pragma once
// Translation practice's keyboard sink lives with practice (practice/), which takes the
// panel's keys through it; the main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order. Names and indices are the program's own.

#include "layout/designed.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace practice {

class TranslationKeySinkControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // A list too small to see that holds the focus, so that the arrow keys scroll the rows.
    ui::ComboBox& Combo1 = window_.Add<ui::ComboBox>("Combo1");

    // Its place in the window's design (layout/designed_layout.cpp applies it after the
    // word list's): in the panel's corner.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"Combo1", -1, "TextModePicture", -1, 0, 0, 15, 15, layout::Show},
    };
    // clang-format on
};

}  // namespace practice
