#pragma once
// The notebook's text lives with the course content (content/), which alone uses it;
// the main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order. Names and indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/rich_text_box.h"

namespace content {

class NotebookControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The open notebook's text, to which the import command appends.
    ui::RichTextBox& RichTextBox1 = window_.Add<ui::RichTextBox>("RichTextBox1");
};

}  // namespace content
