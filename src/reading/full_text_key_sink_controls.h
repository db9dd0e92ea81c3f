#pragma once
// The full text's keyboard sink lives with the reading modes (reading/), which take the
// page's keys through it; the main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order. Names and indices are the program's own.

#include "layout/designed.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace reading {

class FullTextKeySinkControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // A list too small to see that holds the focus, so that the arrow keys scroll the page.
    ui::ComboBox& Combo2 = window_.Add<ui::ComboBox>("Combo2");

    // Its place in the window's design (layout/designed_layout.cpp applies it after
    // translation practice's sink): in the panel's corner.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"Combo2", -1, "AllWordModePicture", -1, 0, 0, 15, 15, layout::Show},
    };
    // clang-format on
};

}  // namespace reading
