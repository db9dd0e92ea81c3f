#pragma once
// Word fill-in's input box and its buttons live with word fill-in (fillin/), which runs the
// panel, with the panel's place in the window's design; the main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order. Names and
// indices are the program's own.

#include "fillin/fill_in_elements.h"
#include "layout/designed.h"
#include "ui/button.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace fillin {

class FillInEntryControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Word fill-in's typing box and its buttons (element 2 is the hint button; element 4
    // stands in word-in-sentence study, which fill-in also runs).
    ui::TextBox& CurrentWordWriteText = ui::EnglishOnly(window_.Add<ui::TextBox>("CurrentWordWriteText"));
    ui::ControlArray<ui::Button> Command7{window_, "Command7"};

    // The panel's place in the window's design (layout/designed_layout.cpp applies it after
    // the panel's sentence row, fillin/fill_in_row_controls.h): the input box, the hint row,
    // the Chinese line and its cover, the waiting cover, the result banner.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"CurrentWordWriteText", -1, "CurrentWordModePicture", -1, 300, 700, 1200, 360, layout::Show},
        // The hint row under the Chinese line: whole word, meaning, phonetic, letters, placed by
        // the hints themselves (the reading hint's mark stays out of sight).
        {"CurrentWordTextLabel", 0, "CurrentWordModePicture", -1, layout::K, layout::K, layout::K, layout::K, layout::Show},
        {"CurrentWordTextLabel", 1, "CurrentWordModePicture", -1, layout::K, layout::K, layout::K, layout::K, layout::Show},
        {"CurrentWordTextLabel", 2, "CurrentWordModePicture", -1, layout::K, layout::K, layout::K, layout::K, layout::Show},
        {"CurrentWordTextLabel", 3, "CurrentWordModePicture", -1, layout::K, layout::K, layout::K, layout::K, layout::Show},
        {"Label1", fillin::FillInElements::kCurrentWordChineseLabel,
         "CurrentWordModePicture", -1, 390, 1400, 6000, 360, layout::Keep},
        {"Label1", fillin::FillInElements::kCurrentWordChineseCoverLabel,
         "CurrentWordModePicture", -1, 390, 1400, 6000, 360, layout::Keep},
        {"Picture7", fillin::FillInElements::kCurrentWordWaitPicture,
         "CurrentWordModePicture", -1, 45, 465, 8865, 6105, layout::Hide},
        // The result banner, placed when shown.
        {"Picture7", fillin::FillInElements::kCurrentWordRightTip,
         "CurrentWordModePicture", -1, layout::K, layout::K, 4000, 420, layout::Hide},
        {"Label1", fillin::FillInElements::kCurrentWordRightText,
         "Picture7", fillin::FillInElements::kCurrentWordRightTip, 90, 90, layout::K, layout::K, layout::Show},
        {"ModeShape", fillin::FillInElements::kCurrentWordRightBorder,
         "Picture7", fillin::FillInElements::kCurrentWordRightTip, 0, 0, 4000, 420, layout::Show},
    };
    // clang-format on
};

}  // namespace fillin
