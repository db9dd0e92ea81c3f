#pragma once
// Word fill-in's sentence row lives with word fill-in (fillin/), which runs the panel; the
// presenter, the layout and the fonts reach it too. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order. Names and
// indices are the program's own.

#include "layout/designed.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace fillin {

class FillInRowControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The sentence's words, the practice word's among them, and the line under each; grown
    // to the longest sentence by the loader.
    ui::ControlArray<ui::Label> CurrentWordSenLabel{window_, "CurrentWordSenLabel"};
    ui::ControlArray<ui::Line> CurrentWordSenLine{window_, "CurrentWordSenLine"};

    // The row's place in the window's design (layout/designed_layout.cpp applies it after
    // word dictation's panel): the word template and its line.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"CurrentWordSenLabel", 0, "CurrentWordModePicture", -1, 300, 700, layout::K, layout::K, layout::Hide},
        {"CurrentWordSenLine", 0, "CurrentWordModePicture", -1, layout::K, layout::K, layout::K, layout::K, layout::Hide},
    };
    // clang-format on
};

}  // namespace fillin
