#pragma once
// The full-text panel's words live with the reading modes (reading/), which run the panel;
// the loader, the presenter, the dictionary, the audio, the layout and the fonts reach them
// too. The main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order, apart from the page's scroll bar and tips
// (reading/full_text_page_controls.h). Names and indices are the program's own.

#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace reading {

class FullTextWordControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Full-text word labels, one per token and one closing label per sentence;
    // element 0 carries the full-text font.
    ui::ControlArray<ui::Label> AllWordTextLabel{window_, "AllWordTextLabel"};
    ui::ControlArray<ui::Line> AllWordLine{window_, "AllWordLine"};
};

}  // namespace reading
