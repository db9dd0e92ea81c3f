#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.
// The mini player's strip: the grip along its top (its title is an element of Label1).

#include "ui/containers.h"
#include "ui/form.h"

namespace app {

class MiniStripControls {
    ui::Form& window_;

public:
    explicit MiniStripControls(ui::Form& window) : window_(window) {}
    MiniStripControls(const MiniStripControls&) = delete;
    MiniStripControls& operator=(const MiniStripControls&) = delete;

    // The mini player's strip: the grip along its top and the program's name on it.
    ui::Image& Image15 = window_.Add<ui::Image>("Image15");
};

}  // namespace app
