#pragma once
// The video toolbar's subtitle switches live with the video lessons (video/), which run
// the subtitles; their place is in the video panel's design (video/video_bar_controls.h).
// The main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order. Names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace video {

class SubtitleCheckControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The check pictures of the English and the Chinese subtitles.
    ui::Image& Image12 = window_.Add<ui::Image>("Image12");
    ui::Image& Image13 = window_.Add<ui::Image>("Image13");
};

}  // namespace video
