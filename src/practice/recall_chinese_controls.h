#pragma once
// Sentence recall's Chinese line lives with practice (practice/), which runs the recall panel;
// the presenter, the fonts and the layout also reach it. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order; names and
// indices are the program's own.

#include "layout/designed.h"
#include "practice/practice_elements.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace practice {

class RecallChineseControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Label& ClickWordChineseLabel = window_.Add<ui::Label>("ClickWordChineseLabel");

    // The line's place in the window's design, with its cover (layout/designed_layout.cpp
    // applies it after the panel's word template and line).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"ClickWordChineseLabel", -1, "ClickWordModePicture", -1, 390, 1400, 6000, 360, layout::Show},
        {"Label1", practice::PracticeElements::kClickChineseCoverLabel,
         "ClickWordModePicture", -1, 390, 1400, 6000, 360, layout::Keep},
    };
    // clang-format on
};

}  // namespace practice
