#pragma once
// Free spelling's panel lives with dictation (dictation/), which runs it, with the panel's
// place in the window's design; the main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order. Names and indices are the program's own.

#include "dictation/dictation_elements.h"
#include "layout/designed.h"
#include "layout/layout_elements.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace dictation {

class SpellingControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Free spelling's input and panel.
    ui::PictureBox& WriteModePicture = window_.Add<ui::PictureBox>("WriteModePicture");
    ui::TextBox& WriteText = ui::EnglishOnly(window_.Add<ui::TextBox>("WriteText"));

    // The panel's place in the window's design, in two places of the walk
    // (layout/designed_layout.cpp): after reverse dictation's, the English caption and check,
    // a column of check boxes and "A:" clear of the panel's border with the captions right of
    // it, sized to their text, ending before the sentence column at 915; after the panel's
    // lines (dictation/spelling_line_controls.h), the input box and its banner.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"Label1", layout::LayoutElements::kEnglishHead,
         "WriteModePicture", -1, 360, 640, layout::K, layout::K, layout::Show},
        {"EnglishCheckImage", -1, "WriteModePicture", -1, 105, 640, 240, 240, layout::Show},
    };
    static constexpr layout::Designed kInputDesigned[] = {
        {"WriteText", -1, "WriteModePicture", -1, 915, 2000, 7500, 2500, layout::Show},
        {"Picture7", dictation::DictationElements::kPenSenRightTip,
         "WriteModePicture", -1, 915, 4700, 4000, 600, layout::Hide},
    };
    // clang-format on
};

}  // namespace dictation
