#pragma once
// Word-in-sentence study's Chinese line lives with fill-in (fillin/), which runs the word
// study panel; the presenter, the fonts and the layout also reach it. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order; names and
// indices are the program's own.

#include "fillin/fill_in_elements.h"
#include "layout/designed.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace fillin {

class WordStudyChineseControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Label& VoiceChineseTextLabel = window_.Add<ui::Label>("VoiceChineseTextLabel");

    // The line's place in the window's design, with its cover (layout/designed_layout.cpp
    // applies it after the panel's English line).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"VoiceChineseTextLabel", -1, "VoiceModePicture", -1, 390, 1400, 6000, 360, layout::Show},
        {"Label1", fillin::FillInElements::kRecordChineseCoverLabel,
         "VoiceModePicture", -1, 390, 1400, 6000, 360, layout::Keep},
    };
    // clang-format on
};

}  // namespace fillin
