#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/form.h"
#include "ui/timer.h"

namespace app {

class VideoTimerControls {
    ui::Form& window_;

public:
    explicit VideoTimerControls(ui::Form& window) : window_(window) {}
    VideoTimerControls(const VideoTimerControls&) = delete;
    VideoTimerControls& operator=(const VideoTimerControls&) = delete;

    // Video lessons: the 10 ms follower of continuous video playback.
    ui::Timer& VideoTimer = window_.Add<ui::Timer>("VideoTimer");
};

}  // namespace app
