#pragma once
// The video panel and its toolbar live with the video lessons (video/), which run them,
// with the panel's place in the window's design; the main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order. Names and
// indices are the program's own.

#include "layout/designed.h"
#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "video/video_elements.h"

namespace video {

class VideoBarControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The video panel and the toolbar's buttons the loader touches.
    ui::PictureBox& VideoModePicture = window_.Add<ui::PictureBox>("VideoModePicture");
    ui::PictureBox& Picture4 = window_.Add<ui::PictureBox>("Picture4");  // video tool bar
    ui::Button& VideoBegainCommand = window_.Add<ui::Button>("VideoBegainCommand");
    ui::Button& VideoReadCommand = window_.Add<ui::Button>("VideoReadCommand");
    ui::Button& VideoPauseCommand = window_.Add<ui::Button>("VideoPauseCommand");

    // The panel's place in the window's design (layout/designed_layout.cpp applies it after
    // the exercises' button rows): video area, its line, the sentence strip's anchor and
    // the toolbar.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"Label1", video::VideoElements::kVideoAreaLine, "VideoModePicture", -1, 75, 330, 8955, 15, layout::Show},
        {"Picture8", -1, "VideoModePicture", -1, 75, 360, 8955, 5490, layout::Show},
        // The video picture and the toolbar inside their boxes' borders.
        {"Picture9", -1, "Picture8", -1, 0, 0, 8925, 5490, layout::Show},
        {"Label3", 0, "VideoModePicture", -1, -45, 6240, 135, 60, layout::Show},
        {"Picture4", -1, "VideoModePicture", -1, 1538, 6255, 6000, 765, layout::Show},  // holds the tall play button
        {"Picture7", video::VideoElements::kVideoSenTipPicture,
         "VideoModePicture", -1, 75, 6470, 3000, 360, layout::Hide},
        {"Label1", video::VideoElements::kVideoSenTipLabel,
         "Picture7", video::VideoElements::kVideoSenTipPicture, 120, 30, layout::K, layout::K, layout::Show},
        // The subtitle switches right of the toolbar's buttons.
        {"Image12", -1, "Picture4", -1, 5460, 120, 240, 240, layout::Show},
        {"Image13", -1, "Picture4", -1, 5730, 120, 240, 240, layout::Show},
    };
    // clang-format on
};

}  // namespace video
