#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace app {

class AudioTimerControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The end watcher (10 ms) and the one-shot repeat timers of the modes.
    ui::Timer& ReadTimer = window_.Add<ui::Timer>("ReadTimer");
    ui::Timer& Timer3 = window_.Add<ui::Timer>("Timer3");    // sentence study
    ui::Timer& Timer4 = window_.Add<ui::Timer>("Timer4");    // word dictation
    ui::Timer& Timer5 = window_.Add<ui::Timer>("Timer5");    // full text
    ui::Timer& Timer6 = window_.Add<ui::Timer>("Timer6");    // sentence recall
    ui::Timer& Timer7 = window_.Add<ui::Timer>("Timer7");    // free spelling
    ui::Timer& Timer9 = window_.Add<ui::Timer>("Timer9");    // word ordering
    ui::Timer& Timer10 = window_.Add<ui::Timer>("Timer10");  // reverse dictation
    ui::Timer& Timer12 = window_.Add<ui::Timer>("Timer12");  // mini player
};

}  // namespace app
