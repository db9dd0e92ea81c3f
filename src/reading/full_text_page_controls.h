#pragma once
// The full-text page's scroll bar and tips live with the reading modes (reading/), which
// run the panel; the layout, the audio and translation's scrolling reach them too. The main
// window's roster (app/main_controls.cpp) makes the group in its place in the window's
// order, apart from the panel's words (reading/full_text_word_controls.h). Names and
// indices are the program's own.

#include "layout/designed.h"
#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace reading {

class FullTextPageControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The full-text page's scroll bar: its two buttons and its background (the thumb is
    // AllWordMoveImage), and the tips of the page.
    ui::Button& AllWordUpCommand = window_.Add<ui::Button>("AllWordUpCommand");
    ui::Button& AllWordDownCommand = window_.Add<ui::Button>("AllWordDownCommand");
    ui::Image& AllWordVScrollImage = window_.Add<ui::Image>("AllWordVScrollImage");
    ui::PictureBox& AllDblClickTip = window_.Add<ui::PictureBox>("AllDblClickTip");  // "双击英语句子查看译文"
    ui::PictureBox& AllChineseTip = window_.Add<ui::PictureBox>("AllChineseTip");    // a sentence's Chinese pop-up
    ui::Label& AllChineseTipLabel = window_.Add<ui::Label>("AllChineseTipLabel");
    // The courses laid out as running text, each title between "$" signs (hidden).
    ui::Label& AllTextStyleBooksLabel = window_.Add<ui::Label>("AllTextStyleBooksLabel");

    // Their places in the window's design, each applied in its place in the walk
    // (layout/designed_layout.cpp): the scroll bar's background and buttons with the page,
    // before its thumb; the double-click tip with the panel's foot.
    // clang-format off
    static constexpr layout::Designed kScrollBarDesigned[] = {
        {"AllWordVScrollImage", -1, "AllWordTextPicture", -1, 8565, 0, 270, 21000, layout::Hide},
        {"AllWordUpCommand", -1, "AllWordTextPicture", -1, 8580, 0, 240, 255, layout::Hide},
        {"AllWordDownCommand", -1, "AllWordTextPicture", -1, 8580, 5925, 240, 255, layout::Hide},
    };
    static constexpr layout::Designed kTipDesigned[] = {
        {"AllDblClickTip", -1, "AllWordModePicture", -1, 1995, 6705, 2800, 300, layout::Hide},
    };
    // clang-format on
};

}  // namespace reading
