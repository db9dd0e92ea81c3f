#pragma once
// The video toolbar's own buttons live with the video lessons (video/), which alone use
// them; the main window's roster (app/main_controls.cpp) makes the group in its place
// in the window's order. Names and indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace video {

class VideoToolControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The video toolbar's next-sentence and replay buttons (the others are with the loader's).
    ui::Button& VideoNextCommand = window_.Add<ui::Button>("VideoNextCommand");
    ui::Button& VideoPlayCommand = window_.Add<ui::Button>("VideoPlayCommand");
};

}  // namespace video
