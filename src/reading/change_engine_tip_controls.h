#pragma once
// The full-text page's tip "如果不能朗读请点击这里更换发音引擎" lives with the reading modes
// (reading/), which show and place it beside a clicked word; the tips' texts, the clickable
// labels (whose link switches the engine) and the layout reach it too. The main window's
// roster (app/main_controls.cpp) makes the group in its place in the window's order. Names
// and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace reading {

class ChangeEngineTipControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::PictureBox& ChangeEngineTip = window_.Add<ui::PictureBox>("ChangeEngineTip");
};

}  // namespace reading
