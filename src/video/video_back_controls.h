#pragma once
// The video panel's previous-sentence button lives with video (video/), which runs the panel;
// the presenter enables it with the sentence buttons. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order; names and
// indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace video {

class VideoBackControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Button& VideoBackCommand = window_.Add<ui::Button>("VideoBackCommand");
};

}  // namespace video
