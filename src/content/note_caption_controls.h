#pragma once
// The captions of the note pop-up "注释" and of the notebook import notice live with the
// course content (content/), which shows both windows; the audio builds them with the
// pop-ups' buttons. The two windows' captions stay one group, as the window's order
// interleaves them. The main window's roster (app/main_controls.cpp) makes the group in
// its place in the window's order. Names and indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace content {

class NoteCaptionControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The notice's title "提示", the note pop-up's title "注释", the notice's text.
    ui::Label& NoteImportTitleLabel = window_.Add<ui::Label>("NoteImportTitleLabel");
    ui::Label& NoteTitleLabel = window_.Add<ui::Label>("NoteTitleLabel");
    ui::Label& NoteImportTextLabel = window_.Add<ui::Label>("NoteImportTextLabel");
};

}  // namespace content
