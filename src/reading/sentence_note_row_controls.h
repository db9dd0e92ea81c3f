#pragma once
// Sentence study's note row and replay button live with reading (reading/), which runs the
// panel; their rows of the window's design stand with the note box's
// (reading/sentence_note_controls.h). The main window's roster (app/main_controls.cpp) makes
// the group in its place in the window's order; names and indices are the program's own.

#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace reading {

class SentenceNoteRowControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::PictureBox& NoneNotePicture = window_.Add<ui::PictureBox>("NoneNotePicture");  // "[点此添加注释]"
    ui::Label& NoneNoteLabel = window_.Add<ui::Label>("NoneNoteLabel");                // its caption
    ui::Button& SenPlayCommand = window_.Add<ui::Button>("SenPlayCommand");            // sentence study's replay
    ui::Label& SenNoteHead = window_.Add<ui::Label>("SenNoteHead");
    ui::Image& SenNoteCheckImage = window_.Add<ui::Image>("SenNoteCheckImage");
};

}  // namespace reading
