#pragma once
// The A-B button lives with the audio (audio/), which runs the A-B loop it sets; sentence
// study's button row places it. The main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order. Names and indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace audio {

class ABRepeatControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The A-B button: its caption and text colour are playback state.
    ui::Button& ABReadCommand = window_.Add<ui::Button>("ABReadCommand");
    ui::Label& ABTipLabel = window_.Add<ui::Label>("ABTipLabel");  // the text of ABTip
};

}  // namespace audio
