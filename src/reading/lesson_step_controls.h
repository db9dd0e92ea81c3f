#pragma once
// The full text's lesson buttons live with reading (reading/), which runs the full-text panel;
// content runs their clicks and the layout places them with the page's foot. The main window's
// roster (app/main_controls.cpp) makes the group in its place in the window's order; names and
// indices are the program's own.

#include "layout/designed.h"
#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace reading {

class LessonStepControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // "下一课" and "上一课".
    ui::Button& NextLessonCommand = window_.Add<ui::Button>("NextLessonCommand");
    ui::Button& BackLessonCommand = window_.Add<ui::Button>("BackLessonCommand");

    // Their place in the window's design (layout/designed_layout.cpp applies it among the
    // page panels' feet).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"BackLessonCommand", -1, "AllWordModePicture", -1, 6250, 6660, 1200, 330, layout::Show},
        {"NextLessonCommand", -1, "AllWordModePicture", -1, 7495, 6660, 1200, 330, layout::Show},
    };
    // clang-format on
};

}  // namespace reading
