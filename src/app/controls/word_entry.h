#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/text_box.h"

namespace app {

class WordEntryControls {
    ui::Form& window_;

public:
    explicit WordEntryControls(ui::Form& window) : window_(window) {}
    WordEntryControls(const WordEntryControls&) = delete;
    WordEntryControls& operator=(const WordEntryControls&) = delete;

    // Word dictation's per-sentence counters (hidden captions), input and hint box.
    ui::Label& WrongCountLabel = window_.Add<ui::Label>("WrongCountLabel");
    ui::Label& NextCueCountLabel = window_.Add<ui::Label>("NextCueCountLabel");
    ui::Label& WordCueCountLabel = window_.Add<ui::Label>("WordCueCountLabel");
    ui::Label& SenFractionLabel = window_.Add<ui::Label>("SenFractionLabel");
    ui::TextBox& WriteWordText = window_.Add<ui::TextBox>("WriteWordText");
    ui::PictureBox& WordCuePicture = window_.Add<ui::PictureBox>("WordCuePicture");
    // Word fill-in's typing box and its buttons (element 2 is the hint button).
    ui::TextBox& CurrentWordWriteText = window_.Add<ui::TextBox>("CurrentWordWriteText");
    ui::ControlArray<ui::Button> Command7{window_, "Command7"};
};

}  // namespace app
