#pragma once
// The speakers of the word list's rows live with the dictionary (dictionary/), which
// builds the list and reads its words; the main window's roster (app/main_controls.cpp)
// makes the group in its place in the window's order. Names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace dictionary {

class WordListSpeakerControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // One speaker icon a row of the word list; element 0 is the template.
    ui::ControlArray<ui::Image> WordReadImage{window_, "WordReadImage"};
};

}  // namespace dictionary
