#pragma once
// Word fill-in's notice on its first key word lives with the fill-in (fillin/), which shows
// it; the mode switch, the delay timers, the presenter and the tips reach it too. The main
// window's roster (app/main_controls.cpp) makes the group in its place in the window's
// order. Names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace fillin {

class FirstWordNoticeControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::PictureBox& CurrentWordFirstNotice = window_.Add<ui::PictureBox>("CurrentWordFirstNotice");
};

}  // namespace fillin
