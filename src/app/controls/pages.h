#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace app {

class PageControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Scrolled pages: translation-practice rows and the full text.
    ui::PictureBox& TextPicture = window_.Add<ui::PictureBox>("TextPicture");
    ui::PictureBox& MainPicture = window_.Add<ui::PictureBox>("MainPicture");
    ui::Image& MoveImage = window_.Add<ui::Image>("MoveImage");
    ui::PictureBox& AllWordTextPicture = window_.Add<ui::PictureBox>("AllWordTextPicture");
    ui::PictureBox& AllWordMainPicture = window_.Add<ui::PictureBox>("AllWordMainPicture");
    ui::Image& AllWordMoveImage = window_.Add<ui::Image>("AllWordMoveImage");
};

}  // namespace app
