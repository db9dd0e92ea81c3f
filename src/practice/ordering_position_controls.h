#pragma once
// Word ordering's sentence position "n / m" lives with practice (practice/), which runs the
// panel; the modes and the presenter set it with the other panels' positions. The main
// window's roster (app/main_controls.cpp) makes the group in its place in the window's order;
// names and indices are the program's own.

#include "layout/designed.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace practice {

class OrderingPositionControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Label& OrderSenPosLabel = window_.Add<ui::Label>("OrderSenPosLabel");

    // Its place at the panel's foot (layout/designed_layout.cpp applies it after word dictation's position).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"OrderSenPosLabel", -1, "OrderModePicture", -1, 8115, 6780, 600, 240, layout::Show},
    };
    // clang-format on
};

}  // namespace practice
