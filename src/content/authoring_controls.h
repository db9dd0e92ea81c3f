#pragma once
// The key-word authoring boxes live with the course content (content/), which alone
// uses them; the main window's roster (app/main_controls.cpp) makes the group in its
// place in the window's order. Names and indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace content {

class AuthoringControls : public ui::ControlGroup {
public:
    explicit AuthoringControls(ui::Form& window) : ControlGroup(window) { Text4.SetMultiLine(true); }

    // The authoring box that marks a key word by its headword, and its scratch box.
    ui::TextBox& Text4 = window_.Add<ui::TextBox>("Text4");
    ui::TextBox& Text3 = window_.Add<ui::TextBox>("Text3");
};

}  // namespace content
