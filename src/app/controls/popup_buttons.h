#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.
// The picture buttons of the small pop-ups; their indices and faces are with the window's constants.

#include "ui/button.h"
#include "ui/control_array.h"
#include "ui/form.h"

namespace app {

class PopupButtonControls {
    ui::Form& window_;

public:
    explicit PopupButtonControls(ui::Form& window) : window_(window) {}
    PopupButtonControls(const PopupButtonControls&) = delete;
    PopupButtonControls& operator=(const PopupButtonControls&) = delete;

    // The picture buttons of the small pop-ups, one click handler for the whole array:
    // elements 15 to 23 serve the voice-timing panel, the others close pop-ups or act in them.
    ui::ControlArray<ui::Button> Command12{window_, "Command12"};
};

}  // namespace app
