#pragma once
// Word ordering's choices live with practice (practice/), which runs the ordering panel;
// the presenter, the layout and the fonts reach them too. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order, after
// reverse dictation's row (the panel's slots: practice/ordering_slot_controls.h). Names
// and indices are the program's own.

#include "layout/designed.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace practice {

class OrderingChoiceControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The sentence's words, sorted, that the learner clicks into the slots in sentence
    // order; grown to the longest sentence by the loader.
    ui::ControlArray<ui::Label> ShowClickLabel{window_, "ShowClickLabel"};

    // The choices' place in the window's design (layout/designed_layout.cpp applies it
    // after the slots'): the choice template.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"ShowClickLabel", 0, "OrderModePicture", -1, 120, 1500, 15, 360, layout::Hide},
    };
    // clang-format on
};

}  // namespace practice
