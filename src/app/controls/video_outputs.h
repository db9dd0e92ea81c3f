#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/containers.h"
#include "ui/form.h"

namespace app {

class VideoOutputControls {
    ui::Form& window_;

public:
    explicit VideoOutputControls(ui::Form& window) : window_(window) {}
    VideoOutputControls(const VideoOutputControls&) = delete;
    VideoOutputControls& operator=(const VideoOutputControls&) = delete;

    // Video outputs: the video area of video mode, the floating backup-engine window's inside.
    ui::PictureBox& Picture8 = window_.Add<ui::PictureBox>("Picture8");
    ui::PictureBox& Picture9 = window_.Add<ui::PictureBox>("Picture9");
    ui::PictureBox& Picture12 = window_.Add<ui::PictureBox>("Picture12");
};

}  // namespace app
