#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace app {

class FullTextWordControls {
    ui::Form& window_;

public:
    explicit FullTextWordControls(ui::Form& window) : window_(window) {}
    FullTextWordControls(const FullTextWordControls&) = delete;
    FullTextWordControls& operator=(const FullTextWordControls&) = delete;

    // Full-text word labels, one per token and one closing label per sentence;
    // element 0 carries the full-text font.
    ui::ControlArray<ui::Label> AllWordTextLabel{window_, "AllWordTextLabel"};
    ui::ControlArray<ui::Line> AllWordLine{window_, "AllWordLine"};
};

}  // namespace app
