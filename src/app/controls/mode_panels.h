#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace app {

class ModePanelControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The mode panels whose word rows the presenter builds.
    ui::PictureBox& SenModePicture = window_.Add<ui::PictureBox>("SenModePicture");
    ui::PictureBox& VoiceModePicture = window_.Add<ui::PictureBox>("VoiceModePicture");
    ui::PictureBox& ClickWordModePicture = window_.Add<ui::PictureBox>("ClickWordModePicture");
    ui::PictureBox& WriteWordModePicture = window_.Add<ui::PictureBox>("WriteWordModePicture");
    ui::PictureBox& CurrentWordModePicture = window_.Add<ui::PictureBox>("CurrentWordModePicture");
    ui::PictureBox& OrderModePicture = window_.Add<ui::PictureBox>("OrderModePicture");
    ui::PictureBox& BackModePicture = window_.Add<ui::PictureBox>("BackModePicture");
};

}  // namespace app
