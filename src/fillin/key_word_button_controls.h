#pragma once
// Word fill-in's key-word buttons live with the fill-in (fillin/), which runs them; the keys,
// the delay timers and free spelling press them too. The automatic hint's timer, made right
// after them, is the fill-in's as well: its tick gives the hint (fillin/hint_box.cpp), and
// word dictation and the keys restart it. The main window's roster (app/main_controls.cpp)
// makes the group in its place in the window's order. Names and indices are the program's own.

#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace fillin {

class KeyWordButtonControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Button& Command1 = window_.Add<ui::Button>("Command1");  // next key word
    ui::Button& Command5 = window_.Add<ui::Button>("Command5");  // previous key word
    ui::Button& Command6 = window_.Add<ui::Button>("Command6");  // after the last key word
    ui::Timer& Timer20 = window_.Add<ui::Timer>("Timer20");      // 10 ms, the automatic hint of word dictation
};

}  // namespace fillin
