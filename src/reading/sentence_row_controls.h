#pragma once
// Two buttons of sentence study's row live with reading (reading/), which runs the panel;
// audio runs "您的读音", the presenter shows the twin. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order; names and
// indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace reading {

class SentenceRowControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Button& UserVoiceCommand = window_.Add<ui::Button>("UserVoiceCommand");  // "您的读音"
    ui::Button& Command2 = window_.Add<ui::Button>("Command2");  // the twin of "上一句" at sentence 1
};

}  // namespace reading
