#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/containers.h"
#include "ui/form.h"

namespace app {

class CheckControls {
    ui::Form& window_;

public:
    explicit CheckControls(ui::Form& window) : window_(window) {}
    CheckControls(const CheckControls&) = delete;
    CheckControls& operator=(const CheckControls&) = delete;

    // Check pictures: sentence study's Chinese, free spelling's English (its Chinese one is
    // the presenter's), the video toolbar's English and Chinese subtitles.
    ui::Image& SenChineseCheckImage = window_.Add<ui::Image>("SenChineseCheckImage");
    ui::Image& EnglishCheckImage = window_.Add<ui::Image>("EnglishCheckImage");
    ui::Image& Image12 = window_.Add<ui::Image>("Image12");
    ui::Image& Image13 = window_.Add<ui::Image>("Image13");
};

}  // namespace app
