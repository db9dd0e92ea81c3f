#pragma once
// Word dictation's hold timers live with dictation (dictation/), which alone uses them;
// the main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order. Names and indices are the program's own.
// The hold and repeat timers of word dictation's "填写" and "删除".

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace dictation {

class HoldTimerControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Timer& Timer14 = window_.Add<ui::Timer>("Timer14");  // 300 ms, hold of "填写"
    ui::Timer& Timer15 = window_.Add<ui::Timer>("Timer15");  // 50 ms, its repeat
    ui::Timer& Timer16 = window_.Add<ui::Timer>("Timer16");  // 300 ms, hold of "删除"
    ui::Timer& Timer17 = window_.Add<ui::Timer>("Timer17");  // 50 ms, its repeat
};

}  // namespace dictation
