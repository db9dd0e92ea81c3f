#pragma once
// The voice-timing panel's two time boxes live with audio (audio/), which runs the panel; the
// presenter fills them with the sentence's times. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order; names and
// indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace audio {

class VoiceTimingBoxControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The sentence's start and end, in seconds.
    ui::TextBox& StartTimeText = window_.Add<ui::TextBox>("StartTimeText");
    ui::TextBox& EndTimeText = window_.Add<ui::TextBox>("EndTimeText");
};

}  // namespace audio
