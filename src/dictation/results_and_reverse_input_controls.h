#pragma once
// Two of dictation's controls that the window makes side by side live with dictation
// (dictation/): the results page's own picture (dictation/results_panel.cpp; the rest of
// the page is dictation/results_page_controls.h) and reverse dictation's input box
// (dictation/reverse_dictation.cpp), which the keys, the hints, the layout and the fonts
// reach too. The main window's roster (app/main_controls.cpp) makes the group in its place
// in the window's order. Names and indices are the program's own.

#include "dictation/dictation_elements.h"
#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace dictation {

class ResultsAndReverseInputControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::PictureBox& ResultsPicture = window_.Add<ui::PictureBox>("ResultsPicture");
    ui::TextBox& BackText = ui::EnglishOnly(window_.Add<ui::TextBox>("BackText"));

    // The input box's place in the window's design, inside its area after the prompt
    // (layout/designed_layout.cpp applies it after the area, Picture7(3), and the prompt,
    // and before the panel's done banner); reverse dictation fits it to its font and text.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"BackText", -1,
         "Picture7", dictation::DictationElements::kBackInputPicture, 2010, 90, 1245, 450, layout::Show},
    };
    // clang-format on
};

}  // namespace dictation
