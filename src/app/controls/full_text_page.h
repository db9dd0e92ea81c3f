#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/button.h"
#include "ui/containers.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class FullTextPageControls {
    ui::Form& window_;

public:
    explicit FullTextPageControls(ui::Form& window) : window_(window) {}
    FullTextPageControls(const FullTextPageControls&) = delete;
    FullTextPageControls& operator=(const FullTextPageControls&) = delete;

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
};

}  // namespace app
