#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.
// The picture buttons and title strips that the pop-ups of several subsystems share; the
// buttons' indices and faces are with the window's constants.

#include "ui/button.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class PopupButtonControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The picture buttons of the small pop-ups, one click handler for the whole array:
    // elements 15 to 23 serve the voice-timing panel, the others close pop-ups or act in them.
    ui::ControlArray<ui::Button> Command12{window_, "Command12"};
    // The title strips' bands of the pop-ups built here, by kTitleBand* below.
    ui::ControlArray<ui::Label> PanelTitleBand{window_, "PanelTitleBand"};
    static constexpr int kVoiceAdjustTitleBand = 1, kEngineTitleBand = 2, kNoteImportTitleBand = 3;
};

}  // namespace app
