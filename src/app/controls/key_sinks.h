#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/form.h"
#include "ui/lists.h"

namespace app {

class KeySinkControls {
    ui::Form& window_;

public:
    explicit KeySinkControls(ui::Form& window) : window_(window) {}
    KeySinkControls(const KeySinkControls&) = delete;
    KeySinkControls& operator=(const KeySinkControls&) = delete;

    // Keyboard sinks of the full-text page and of translation practice.
    ui::ComboBox& Combo1 = window_.Add<ui::ComboBox>("Combo1");
    ui::ComboBox& Combo2 = window_.Add<ui::ComboBox>("Combo2");
};

}  // namespace app
