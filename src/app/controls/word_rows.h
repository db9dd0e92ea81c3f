#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.
// Shown on sentence study's panel, these labels are also the current sentence that every
// study panel reads (its words, key-word colours, looked-up words) and element 0 carries
// the English sentence font the panels' rows follow; so the group stays shared. Each
// panel's own word row lives with the panel's owner (e.g. practice/ordering_slot_controls.h).

#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class WordRowControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The sentence's words, one label each, grown to the longest sentence by the loader.
    ui::ControlArray<ui::Label> SenWordLabel{window_, "SenWordLabel"};
};

}  // namespace app
