#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/button.h"
#include "ui/containers.h"
#include "ui/form.h"

namespace app {

class VideoBarControls {
    ui::Form& window_;

public:
    explicit VideoBarControls(ui::Form& window) : window_(window) {}
    VideoBarControls(const VideoBarControls&) = delete;
    VideoBarControls& operator=(const VideoBarControls&) = delete;

    // Video panel parts the loader touches.
    ui::PictureBox& VideoModePicture = window_.Add<ui::PictureBox>("VideoModePicture");
    ui::PictureBox& Picture4 = window_.Add<ui::PictureBox>("Picture4");  // video tool bar
    ui::Button& VideoBegainCommand = window_.Add<ui::Button>("VideoBegainCommand");
    ui::Button& VideoReadCommand = window_.Add<ui::Button>("VideoReadCommand");
    ui::Button& VideoPauseCommand = window_.Add<ui::Button>("VideoPauseCommand");
    ui::PictureBox& Picture13 = window_.Add<ui::PictureBox>("Picture13");  // floating backup-engine video
};

}  // namespace app
