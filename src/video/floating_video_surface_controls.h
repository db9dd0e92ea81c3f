#pragma once
// The drawing surface of the backup engine's floating video window lives with the video
// lessons (video/), beside the window (video/floating_video_controls.h); the main window's
// roster (app/main_controls.cpp) makes the group in its place in the window's order.
// Names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace video {

class FloatingVideoSurfaceControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The floating window's inside, which the backup engine plays into.
    ui::PictureBox& Picture12 = window_.Add<ui::PictureBox>("Picture12");
};

}  // namespace video
