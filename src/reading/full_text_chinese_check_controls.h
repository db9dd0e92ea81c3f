#pragma once
// The full text's "显示中文" check lives with the reading modes (reading/), which run the
// panel and its click; the layout, the tips, the panel steps and the fonts reach it too.
// The main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order. Names and indices are the program's own.

#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace reading {

class FullTextChineseCheckControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The check's caption and its box.
    ui::Label& AllChineseCheckLabel = window_.Add<ui::Label>("AllChineseCheckLabel");
    ui::Image& AllChineseCheckImage = window_.Add<ui::Image>("AllChineseCheckImage");

    // Their place in the window's design, in the full-text panel's foot (layout/designed_layout.cpp
    // applies it after translation's reset button, practice/translation_reset_controls.h).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"AllChineseCheckImage", -1, "AllWordModePicture", -1, 150, 6735, 240, 240, layout::Show},
        {"AllChineseCheckLabel", -1, "AllWordModePicture", -1, 420, 6750, 1500, 240, layout::Show},
    };
    // clang-format on
};

}  // namespace reading
