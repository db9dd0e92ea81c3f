#pragma once
// Free spelling's panel lives with dictation (dictation/), which runs it, with the panel's
// place in the window's design; the main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order. Names and indices are the program's own.

#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace app {

class SpellingControls {
    ui::Form& window_;

public:
    explicit SpellingControls(ui::Form& window) : window_(window) {}
    SpellingControls(const SpellingControls&) = delete;
    SpellingControls& operator=(const SpellingControls&) = delete;

    // Free spelling's input and panel.
    ui::PictureBox& WriteModePicture = window_.Add<ui::PictureBox>("WriteModePicture");
    ui::TextBox& WriteText = window_.Add<ui::TextBox>("WriteText");

    // The panel's place in the window's design (layout/designed_layout.cpp applies it after
    // reverse dictation's): a column of check boxes and "A:" clear of the panel's border, the
    // captions right of it, sized to their text, ending before the sentence column at 915.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"Label1", 3, "WriteModePicture", -1, 360, 640, layout::K, layout::K, layout::Show},
        {"EnglishCheckImage", -1, "WriteModePicture", -1, 105, 640, 240, 240, layout::Show},
        {"WriteSenEnglishLabel", -1, "WriteModePicture", -1, 915, 640, 7500, 360, layout::Show},
        {"RichTextBox2", -1, "WriteModePicture", -1, 915, 640, 7500, 360, layout::Keep},
        {"Label1", 4, "WriteModePicture", -1, 360, 1300, layout::K, layout::K, layout::Show},
        {"ChineseCheckImage", -1, "WriteModePicture", -1, 105, 1300, 240, 240, layout::Show},
        {"WriteSenChineseLabel", -1, "WriteModePicture", -1, 915, 1300, 7500, 360, layout::Show},
        // "拼写：" and "A:" beside the input box; PenInputHead and PenInputMark are their
        // other names in the design and stay hidden.
        {"Label1", 5, "WriteModePicture", -1, 360, 2000, layout::K, layout::K, layout::Show},
        {"Label1", 6, "WriteModePicture", -1, 105, 1985, layout::K, layout::K, layout::Show},
        {"PenInputHead", -1, "WriteModePicture", -1, 360, 2000, 600, 240, layout::Hide},
        {"PenInputMark", -1, "WriteModePicture", -1, 105, 1985, 240, 240, layout::Hide},
        {"WriteText", -1, "WriteModePicture", -1, 915, 2000, 7500, 2500, layout::Show},
        {"Picture7", 31, "WriteModePicture", -1, 915, 4700, 4000, 600, layout::Hide},
    };
    // clang-format on
};

}  // namespace app
