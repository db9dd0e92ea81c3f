#pragma once
// The notebook's text lives with the course content (content/), which alone uses it;
// the main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order. Names and indices are the program's own.

#include "ui/form.h"
#include "ui/rich_text_box.h"

namespace app {

class NotebookControls {
    ui::Form& window_;

public:
    explicit NotebookControls(ui::Form& window) : window_(window) {}
    NotebookControls(const NotebookControls&) = delete;
    NotebookControls& operator=(const NotebookControls&) = delete;

    // The open notebook's text, to which the import command appends.
    ui::RichTextBox& RichTextBox1 = window_.Add<ui::RichTextBox>("RichTextBox1");
};

}  // namespace app
