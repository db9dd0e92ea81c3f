#pragma once
// The hint box's outline and value captions live with the hints (fillin/), which fill
// them; the box itself is fillin/hint_box_frame_controls.h. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order. Names and
// indices are the program's own.

#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace fillin {

class HintBoxControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The hint box: its outline and border, its rows and the five value labels.
    ui::Shape& Shape1 = window_.Add<ui::Shape>("Shape1");
    ui::ControlArray<ui::PictureBox> CueOrderPicture{window_, "CueOrderPicture"};
    ui::Label& CueChineseLabel = window_.Add<ui::Label>("CueChineseLabel");    // F1
    ui::Label& CueFristLabel = window_.Add<ui::Label>("CueFristLabel");        // F2
    ui::Label& WordReadLabel = window_.Add<ui::Label>("WordReadLabel");        // F3
    ui::Label& CuePronLabel = window_.Add<ui::Label>("CuePronLabel");          // F4
    ui::Label& CueWordTextLabel = window_.Add<ui::Label>("CueWordTextLabel");  // F5
};

}  // namespace fillin
