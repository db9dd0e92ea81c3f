#pragma once
// Sentence study's sentence position "n / m" lives with reading (reading/), which runs the
// panel; the modes and the presenter set it with the other panels' positions. The main
// window's roster (app/main_controls.cpp) makes the group in its place in the window's order;
// names and indices are the program's own.

#include "layout/designed.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace reading {

class SentencePositionControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Label& SenPosLabel = window_.Add<ui::Label>("SenPosLabel");

    // Its place at the panel's foot (layout/designed_layout.cpp applies it after the help links).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"SenPosLabel", -1, "SenModePicture", -1, 8115, 6780, 600, 240, layout::Show},
    };
    // clang-format on
};

}  // namespace reading
