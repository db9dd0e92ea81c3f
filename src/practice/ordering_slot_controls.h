#pragma once
// Word ordering's slots live with practice (practice/), which runs the ordering panel; the
// presenter, the layout and the fonts reach them too. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order, and the
// panel's choices (practice/ordering_choice_controls.h) after reverse dictation's row.
// Names and indices are the program's own.

#include "layout/designed.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace practice {

class OrderingSlotControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The sentence's words as the slots the choices fill, and the line under each; grown
    // to the longest sentence by the loader.
    ui::ControlArray<ui::Label> OrderLabel{window_, "OrderLabel"};
    ui::ControlArray<ui::Line> OrderLine{window_, "OrderLine"};

    // The slots' place in the window's design (layout/designed_layout.cpp applies it after
    // word fill-in's panel): the slot template and its line.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"OrderLabel", 0, "OrderModePicture", -1, 300, 700, layout::K, layout::K, layout::Hide},
        {"OrderLine", 0, "OrderModePicture", -1, layout::K, layout::K, layout::K, layout::K, layout::Hide},
    };
    // clang-format on
};

}  // namespace practice
