#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/button.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace app {

class PracticeControls {
    ui::Form& window_;

public:
    explicit PracticeControls(ui::Form& window) : window_(window) {}
    PracticeControls(const PracticeControls&) = delete;
    PracticeControls& operator=(const PracticeControls&) = delete;

    // Sentence recall's reset button; word ordering's banner text and border.
    ui::Button& WordRestCommand = window_.Add<ui::Button>("WordRestCommand");
    ui::Label& OrderRightTipLabel = window_.Add<ui::Label>("OrderRightTipLabel");
    ui::Shape& OrderRightTipBorder = window_.Add<ui::Shape>("OrderRightTipBorder");
};

}  // namespace app
