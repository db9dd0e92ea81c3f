#pragma once
// Sentence recall's word row lives with practice (practice/), which runs the panel; the
// presenter, the layout, the hints and the fonts reach it too. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order. Names and
// indices are the program's own.

#include "layout/designed.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace practice {

class RecallRowControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The sentence's words, uncovered one by one, and the line under each; grown to the
    // longest sentence by the loader.
    ui::ControlArray<ui::Label> ClickWordLabel{window_, "ClickWordLabel"};
    ui::ControlArray<ui::Line> ClickWordLine{window_, "ClickWordLine"};

    // The row's place in the window's design (layout/designed_layout.cpp applies it after
    // word-in-sentence study's panel): the word template and its line.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"ClickWordLabel", 0, "ClickWordModePicture", -1, 300, 700, layout::K, layout::K, layout::Hide},
        {"ClickWordLine", 0, "ClickWordModePicture", -1, layout::K, layout::K, layout::K, layout::K, layout::Hide},
    };
    // clang-format on
};

}  // namespace practice
