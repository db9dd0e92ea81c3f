#pragma once
// Sentence study's Chinese check lives with the reading modes (reading/), which run the
// panel; the main window's roster (app/main_controls.cpp) makes the group in its place in
// the window's order. Names and indices are the program's own.

#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace reading {

class SentenceChineseCheckControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The check picture that shows or hides the sentence's Chinese.
    ui::Image& SenChineseCheckImage = window_.Add<ui::Image>("SenChineseCheckImage");

    // The check and its caption "中文" at their normal-window place, so a start in the
    // normal window shows them (layout/designed_layout.cpp applies it after the exercise
    // panels' foot).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"SenChineseCheckImage", -1, "SenModePicture", -1, 7365, 6750, 240, 240, layout::Show},
        {"SenShowChineseLabel", -1, "SenModePicture", -1, 7695, 6750, 450, 240, layout::Show},
    };
    // clang-format on
};

}  // namespace reading
