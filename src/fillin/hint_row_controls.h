#pragma once
// The hint box's rows live with word fill-in and the hints (fillin/), which alone use
// them; the main window's roster (app/main_controls.cpp) makes the group in its place
// in the window's order. Names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace fillin {

class HintRowControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The hint box's rows: the click image (1..5) and the caption (0..4) of each.
    ui::ControlArray<ui::Image> WordCueImage{window_, "WordCueImage"};
    ui::ControlArray<ui::Label> CueWordLabel{window_, "CueWordLabel"};
};

}  // namespace fillin
