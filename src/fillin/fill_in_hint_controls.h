#pragma once
// Word fill-in's hint row lives with word fill-in (fillin/), which fills it; the fonts
// size it too. The main window's roster (app/main_controls.cpp) makes the group in its
// place in the window's order. Names and indices are the program's own.

#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace fillin {

class FillInHintControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The hint row under the Chinese line: (0) word, (1) meaning, (2) phonetic, (3) letters, (4) read.
    ui::ControlArray<ui::Label> CurrentWordTextLabel{window_, "CurrentWordTextLabel"};
};

}  // namespace fillin
