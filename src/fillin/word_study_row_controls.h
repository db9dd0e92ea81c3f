#pragma once
// Word-in-sentence study's word row lives with word study (fillin/), which runs the
// panel; the presenter, the layout and the fonts reach it too. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order. Names and
// indices are the program's own.

#include "layout/designed.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace fillin {

class WordStudyRowControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The sentence's words, one label each, grown to the longest sentence by the loader.
    ui::ControlArray<ui::Label> RecordWordLabel{window_, "RecordWordLabel"};

    // The row's place in the window's design (layout/designed_layout.cpp applies it after
    // sentence study's panel): the word template.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"RecordWordLabel", 0, "VoiceModePicture", -1, 300, 700, layout::K, layout::K, layout::Hide},
    };
    // clang-format on
};

}  // namespace fillin
