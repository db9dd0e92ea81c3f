#pragma once
// Word dictation's Chinese line lives with dictation (dictation/), which runs the word
// dictation panel; the presenter, the fonts and the layout also reach it. The main window's
// roster (app/main_controls.cpp) makes the group in its place in the window's order; names and
// indices are the program's own.

#include "dictation/dictation_elements.h"
#include "layout/designed.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace dictation {

class WordDictationChineseControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Label& WriteWordChineseLabel = window_.Add<ui::Label>("WriteWordChineseLabel");

    // The line's place in the window's design, with its cover (layout/designed_layout.cpp
    // applies it after the panel's input box).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"WriteWordChineseLabel", -1, "WriteWordModePicture", -1, 390, 1430, 6000, 360, layout::Show},
        {"Label1", dictation::DictationElements::kWriteChineseCoverLabel,
         "WriteWordModePicture", -1, 390, 1430, 6000, 360, layout::Keep},
    };
    // clang-format on
};

}  // namespace dictation
