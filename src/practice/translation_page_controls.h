#pragma once
// Translation practice's scrolled page lives with practice (practice/), which runs the
// panel and its scrolling; the layout, the lesson loading, the presenter, the page colours
// and the start-up reach it too. The main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order. Names and indices are the program's own.

#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace practice {

class TranslationPageControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The view, the page of rows that scrolls in it, and the scroll bar's thumb.
    ui::PictureBox& TextPicture = window_.Add<ui::PictureBox>("TextPicture");
    ui::PictureBox& MainPicture = window_.Add<ui::PictureBox>("MainPicture");
    ui::Image& MoveImage = window_.Add<ui::Image>("MoveImage");

    // Their places in the window's design, each applied in its place in the walk
    // (layout/designed_layout.cpp): view and page before the scroll bar's background and
    // buttons (app/controls/window_layout.h), the thumb after them.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"TextPicture", -1, "TextModePicture", -1, 60, 360, 8865, 6210, layout::Show},
        {"MainPicture", -1, "TextPicture", -1, 0, 0, 8565, 6210, layout::Show},
    };
    static constexpr layout::Designed kThumbDesigned[] = {
        {"MoveImage", -1, "TextPicture", -1, 8580, 255, 240, 555, layout::Hide},
    };
    // clang-format on
};

}  // namespace practice
