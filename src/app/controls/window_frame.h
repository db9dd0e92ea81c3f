#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/timer.h"

namespace app {

class WindowFrameControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The deferred start-up step, 10 ms after the window is up.
    ui::Timer& WinTimer = window_.Add<ui::Timer>("WinTimer");
    // Shows or hides the floating player once more after a resize (100 ms, one-shot).
    ui::Timer& Timer8 = window_.Add<ui::Timer>("Timer8");
    // The caption buttons of the borderless window, anchored to its right edge, and the
    // skin images beside them.
    ui::Button& ExitCommand = window_.Add<ui::Button>("ExitCommand");
    ui::Button& MaxCommand = window_.Add<ui::Button>("MaxCommand");
    ui::Button& NormalCommand = window_.Add<ui::Button>("NormalCommand");
    ui::Button& MiniCommand = window_.Add<ui::Button>("MiniCommand");
    ui::ControlArray<ui::Image> Image14{window_, "Image14"};
    ui::ControlArray<ui::Image> Image9{window_, "Image9"};
    ui::Label& VersionLabel = window_.Add<ui::Label>("VersionLabel");
    ui::Label& mailLabel = window_.Add<ui::Label>("mailLabel");  // the support address
};

}  // namespace app
