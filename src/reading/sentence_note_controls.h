#pragma once
// Sentence study's note box lives with reading (reading/), which runs the panel; content keeps
// the note it shows. The main window's roster (app/main_controls.cpp) makes the group in its
// place in the window's order; names and indices are the program's own.

#include "layout/designed.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace reading {

class SentenceNoteControls : public ui::ControlGroup {
public:
    // A note runs over several lines, wrapped at the box's width.
    explicit SentenceNoteControls(ui::Form& window) : ControlGroup(window) { SenNoteText.SetMultiLine(true); }

    // Sentence study's note box.
    ui::TextBox& SenNoteText = window_.Add<ui::TextBox>("SenNoteText");

    // The note's place in the window's design: its head and check, the box, the empty note's
    // placeholder (layout/designed_layout.cpp applies it after the Chinese line's,
    // reading/sentence_chinese_controls.h).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"SenNoteHead", -1, "SenModePicture", -1, 15, 2400, 375, 240, layout::Keep},
        {"SenNoteCheckImage", -1, "SenModePicture", -1, 8700, 2400, 240, 240, layout::Keep},
        {"SenNoteText", -1, "SenModePicture", -1, 390, 2400, 8295, 2000, layout::Show},
        {"NoneNotePicture", -1, "SenModePicture", -1, 390, 2400, 3000, 300, layout::Keep},
    };
    // clang-format on
};

}  // namespace reading
