#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/button.h"
#include "ui/containers.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/text_box.h"

namespace app {

class NoteControls {
    ui::Form& window_;

public:
    // Notes run over several lines, wrapped at the box's width.
    explicit NoteControls(ui::Form& window) : window_(window) {
        SenNoteText.SetMultiLine(true);
        AllNoteText.SetMultiLine(true);
    }
    NoteControls(const NoteControls&) = delete;
    NoteControls& operator=(const NoteControls&) = delete;

    // Sentence study's note box.
    ui::TextBox& SenNoteText = window_.Add<ui::TextBox>("SenNoteText");
    ui::TextBox& AllNoteText = window_.Add<ui::TextBox>("AllNoteText");
    ui::PictureBox& NoneNotePicture = window_.Add<ui::PictureBox>("NoneNotePicture");  // "[点此添加注释]"
    ui::Label& NoneNoteLabel = window_.Add<ui::Label>("NoneNoteLabel");                // its caption
    ui::Button& SenPlayCommand = window_.Add<ui::Button>("SenPlayCommand");          // sentence study's replay
    ui::Label& SenNoteHead = window_.Add<ui::Label>("SenNoteHead");
    ui::Image& SenNoteCheckImage = window_.Add<ui::Image>("SenNoteCheckImage");
};

}  // namespace app
