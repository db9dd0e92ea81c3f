#pragma once
// Sentence recall's sentence position "n / m" lives with practice (practice/), which runs the
// panel; the modes and the presenter set it with the other panels' positions. The main
// window's roster (app/main_controls.cpp) makes the group in its place in the window's order;
// names and indices are the program's own.

#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace practice {

class RecallPositionControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Label& ClickSenPosLabel = window_.Add<ui::Label>("ClickSenPosLabel");
    // The help line's icon: a control of its own, as element 0 of the icon array is the
    // template every later icon is loaded from.
    ui::Image& ClickWordHelpIcon = window_.Add<ui::Image>("ClickWordHelpIcon");

    // Their places at the panel's foot (layout/designed_layout.cpp applies it after sentence study's position).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"ClickSenPosLabel", -1, "ClickWordModePicture", -1, 8115, 6780, 600, 240, layout::Show},
        {"ClickWordHelpIcon", -1, "ClickWordModePicture", -1, 150, 6735, 240, 240, layout::Show},
    };
    // clang-format on
};

}  // namespace practice
