#pragma once
// The video panel's video area lives with the video lessons (video/), which place and size
// it; the engines draw into it. The main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order. Names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace video {

class VideoOutputControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The video area of video mode and the picture inside it that the player draws on.
    ui::PictureBox& Picture8 = window_.Add<ui::PictureBox>("Picture8");
    ui::PictureBox& Picture9 = window_.Add<ui::PictureBox>("Picture9");
};

}  // namespace video
