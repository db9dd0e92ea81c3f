#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"

namespace app {

class WordListControls {
    ui::Form& window_;

public:
    explicit WordListControls(ui::Form& window) : window_(window) {}
    WordListControls(const WordListControls&) = delete;
    WordListControls& operator=(const WordListControls&) = delete;

    // The word list of the full text: its frame and the settings icon of its template row.
    ui::PictureBox& WordListPicture = window_.Add<ui::PictureBox>("WordListPicture");
    ui::ControlArray<ui::Image> WordAddImage{window_, "WordAddImage"};
};

}  // namespace app
