#pragma once
// Sentence study's recording buttons live with reading (reading/), which runs the panel; audio
// runs the recording. The main window's roster (app/main_controls.cpp) makes the group in its
// place in the window's order; names and indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace reading {

class SentenceRecordControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Button& RecordCommand = window_.Add<ui::Button>("RecordCommand");          // "录音"
    ui::Button& RecordStopCommand = window_.Add<ui::Button>("RecordStopCommand");  // "停止"
};

}  // namespace reading
