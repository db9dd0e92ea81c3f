#pragma once
// The A-B loop's tip lives with the audio (audio/), which shows it as the loop is set;
// sentence study, the presenter and the panel steps hide it. Its text is ABTipLabel
// (audio/ab_repeat_controls.h). The main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order. Names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace audio {

class ABTipControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::PictureBox& ABTip = window_.Add<ui::PictureBox>("ABTip");
};

}  // namespace audio
