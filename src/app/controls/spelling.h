#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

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
};

}  // namespace app
