#pragma once
// The full text's scrolled page lives with the reading modes (reading/), which run the
// panel and its scrolling; the layout, the audio, the lesson loading, the notes and the
// word list reach it too, and the other panels read the page colour from its view
// (reading/page_colour.h). Its scroll bar's buttons and tips are
// reading/full_text_page_controls.h. The main window's roster (app/main_controls.cpp)
// makes the group in its place in the window's order. Names and indices are the
// program's own.

#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace reading {

class FullTextViewControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The view, the page of words that scrolls in it, and the scroll bar's thumb.
    ui::PictureBox& AllWordTextPicture = window_.Add<ui::PictureBox>("AllWordTextPicture");
    ui::PictureBox& AllWordMainPicture = window_.Add<ui::PictureBox>("AllWordMainPicture");
    ui::Image& AllWordMoveImage = window_.Add<ui::Image>("AllWordMoveImage");

    // Their places in the window's design, each applied in its place in the walk
    // (layout/designed_layout.cpp): view and page before the scroll bar's background and
    // buttons, the thumb after them.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"AllWordTextPicture", -1, "AllWordModePicture", -1, 60, 360, 8865, 6210, layout::Show},
        {"AllWordMainPicture", -1, "AllWordTextPicture", -1, 0, 0, 8565, 6210, layout::Show},
    };
    static constexpr layout::Designed kThumbDesigned[] = {
        {"AllWordMoveImage", -1, "AllWordTextPicture", -1, 8580, 255, 240, 555, layout::Hide},
    };
    // clang-format on
};

}  // namespace reading
