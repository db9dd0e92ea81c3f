#pragma once
// The mini player's Chinese line lives with reading (reading/), which runs the mini player;
// the presenter and the fonts also reach it. The main window's roster (app/main_controls.cpp)
// makes the group in its place in the window's order; names and indices are the program's own.

#include "layout/designed.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace reading {

class MiniChineseControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Label& MiniChineseTextLabel = window_.Add<ui::Label>("MiniChineseTextLabel");

    // The line's place in the window's design (layout/designed_layout.cpp applies it right
    // after the strip's, reading/mini_strip_controls.h).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"MiniChineseTextLabel", -1, "MiniModePicture", -1, 180, 810, layout::K, layout::K, layout::Show},
    };
    // clang-format on
};

}  // namespace reading
