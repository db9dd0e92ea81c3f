#pragma once
// The hint box itself lives with the hints (fillin/), which fill and show it under the word
// being worked on in word dictation, reverse dictation and sentence recall; its rows and
// captions are made later (fillin/hint_box_controls.h, fillin/hint_row_controls.h). The
// main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order. Names and indices are the program's own.

#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace fillin {

class HintBoxFrameControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The box that holds the hint rows.
    ui::PictureBox& WordCuePicture = window_.Add<ui::PictureBox>("WordCuePicture");

    // The box's place in the window's design (layout/designed_layout.cpp applies it last):
    // against the window, hidden until a hint is asked for.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"WordCuePicture", -1, nullptr, -1, 3425, 4000, 3000, 1500, layout::Hide},
    };
    // clang-format on
};

}  // namespace fillin
