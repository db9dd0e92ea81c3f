#pragma once
// The note pop-up "注释"'s box lives with content (content/), which runs the pop-up and keeps
// the notes; the modes and the presenter copy sentence study's note into it. The main window's
// roster (app/main_controls.cpp) makes the group in its place in the window's order; names and
// indices are the program's own.

#include "content/content_elements.h"
#include "layout/designed.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace content {

class NotePopupControls : public ui::ControlGroup {
public:
    // A note runs over several lines, wrapped at the box's width.
    explicit NotePopupControls(ui::Form& window) : ControlGroup(window) { AllNoteText.SetMultiLine(true); }

    ui::TextBox& AllNoteText = window_.Add<ui::TextBox>("AllNoteText");

    // The pop-up's place in the window's design, where it opens: its box under the close
    // button (layout/designed_layout.cpp applies it after the tips against the window).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"Picture7", content::ContentElements::kNotePicture,
         nullptr, -1, layout::K, layout::K, 4200, 2400, layout::Hide},
        {"Command12", 12, "Picture7", content::ContentElements::kNotePicture, 3840, 30, 315, 315, layout::Show},
        {"AllNoteText", -1, "Picture7", content::ContentElements::kNotePicture, 120, 390, 3960, 1890, layout::Show},
    };
    // clang-format on
};

}  // namespace content
