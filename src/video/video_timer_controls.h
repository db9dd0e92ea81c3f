#pragma once
// The video lessons' follower timer lives with video (video/), which runs it; the main
// window's roster (app/main_controls.cpp) makes the group in its place in the window's
// order. Names and indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace video {

class VideoTimerControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Video lessons: the 10 ms follower of continuous video playback.
    ui::Timer& VideoTimer = window_.Add<ui::Timer>("VideoTimer");
};

}  // namespace video
