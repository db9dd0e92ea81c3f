#pragma once
// The recall and ordering panels' own controls live with practice (practice/), which
// alone uses them; the main window's roster (app/main_controls.cpp) makes the group in
// its place in the window's order. Names and indices are the program's own.

#include "layout/designed.h"
#include "practice/practice_elements.h"
#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace practice {

class PracticePanelControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Sentence recall's reset button; word ordering's banner text and border.
    ui::Button& WordRestCommand = window_.Add<ui::Button>("WordRestCommand");
    ui::Label& OrderRightTipLabel = window_.Add<ui::Label>("OrderRightTipLabel");
    ui::Shape& OrderRightTipBorder = window_.Add<ui::Shape>("OrderRightTipBorder");

    // The ordering panel's place in the window's design (layout/designed_layout.cpp applies
    // it after the panel's slots and choices, practice/ordering_slot_controls.h and
    // ordering_choice_controls.h): the Chinese line and its cover, the marker on the next
    // empty slot, the result banner under the Chinese line.
    // clang-format off
    static constexpr layout::Designed kOrderingDesigned[] = {
        {"Label1", practice::PracticeElements::kOrderChineseLabel,
         "OrderModePicture", -1, 390, 2400, 6000, 360, layout::Keep},
        {"Label1", practice::PracticeElements::kOrderChineseCoverLabel,
         "OrderModePicture", -1, 390, 2400, 6000, 360, layout::Keep},
        {"Label1", practice::PracticeElements::kOrderSlotMarker,
         "OrderModePicture", -1, 300, 700, 120, 120, layout::Show},
        {"OrderRightTip", -1, "OrderModePicture", -1, 375, 2400, 4000, 420, layout::Hide},
    };
    // clang-format on
};

}  // namespace practice
