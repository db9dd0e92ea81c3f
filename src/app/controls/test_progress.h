#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.
// The test progress row's bar (its label and icon are elements of the shared arrays).

#include "ui/containers.h"
#include "ui/form.h"

namespace app {

class TestProgressControls {
    ui::Form& window_;

public:
    explicit TestProgressControls(ui::Form& window) : window_(window) {}
    TestProgressControls(const TestProgressControls&) = delete;
    TestProgressControls& operator=(const TestProgressControls&) = delete;

    ui::PictureBox& ProgressPicture = window_.Add<ui::PictureBox>("ProgressPicture");
    ui::PictureBox& WidthPicture = window_.Add<ui::PictureBox>("WidthPicture");
};

}  // namespace app
