#pragma once
// Sentence study's Chinese line lives with reading (reading/), which runs the panel; it holds
// the current sentence's Chinese, which the presenter, the fonts and the other panels read.
// The main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order; names and indices are the program's own.

#include "layout/designed.h"
#include "presenter/presenter_elements.h"
#include "reading/reading_elements.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace reading {

class SentenceChineseControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Label& SenChineseLabel = window_.Add<ui::Label>("SenChineseLabel");

    // The line's place in the window's design, with its cover and the key-sentence mark beside
    // the words (layout/designed_layout.cpp applies it after the words' template).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"SenChineseLabel", -1, "SenModePicture", -1, 390, 1400, 6000, 360, layout::Show},
        {"Label1", reading::ReadingElements::kSenChineseCoverLabel,
         "SenModePicture", -1, 390, 1400, 6000, 360, layout::Keep},
        {"IconImage", presenter::PresenterElements::kKeySenIcon,
         "SenModePicture", -1, 6000, 700, 240, 240, layout::Keep},
    };
    // clang-format on
};

}  // namespace reading
