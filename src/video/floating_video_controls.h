#pragma once
// The backup engine's floating video window lives with the video lessons (video/), which
// drag it; the audio engines show it and draw into it. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order. Names and
// indices are the program's own.

#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace video {

class FloatingVideoControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The window outside video mode (its drawing surface: video/floating_video_surface_controls.h).
    ui::PictureBox& Picture13 = window_.Add<ui::PictureBox>("Picture13");

    // The window's place in the window's design (layout/designed_layout.cpp applies it after
    // the note pop-up's, content/note_popup_controls.h): its drawing surface under the top
    // strip.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"Picture13", -1, nullptr, -1, 8555, 2175, 4710, 3975, layout::Hide},
        {"Picture12", -1, "Picture13", -1, -45, 405, 4740, 3555, layout::Show},
    };
    // clang-format on
};

}  // namespace video
