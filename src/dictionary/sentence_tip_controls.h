#pragma once
// The sentence tip's words live with the dictionary (dictionary/), which alone uses
// them; the main window's roster (app/main_controls.cpp) makes the group in its place
// in the window's order. Names and indices are the program's own.

#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace dictionary {

class SentenceTipControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The sentence tip's words, one per token, made from the template for each tip.
    ui::ControlArray<ui::Label> SenTipLabel{window_, "SenTipLabel"};
};

}  // namespace dictionary
