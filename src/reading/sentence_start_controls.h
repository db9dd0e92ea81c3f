#pragma once
// Sentence study's button to sentence 1 (at the lesson's end, on to the next lesson) lives
// with reading (reading/), which runs the panel; the other panels' lesson-end steps use it.
// The main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order; names and indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace reading {

class SentenceStartControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // "首句", or "下一课" while the lesson changes by itself at its end.
    ui::Button& SenBegainCommand = window_.Add<ui::Button>("SenBegainCommand");
};

}  // namespace reading
