#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace app {

class HintBoxControls {
    ui::Form& window_;

public:
    explicit HintBoxControls(ui::Form& window) : window_(window) {}
    HintBoxControls(const HintBoxControls&) = delete;
    HintBoxControls& operator=(const HintBoxControls&) = delete;

    // The hint box: its outline and border, its rows and the five value labels.
    ui::Shape& Shape1 = window_.Add<ui::Shape>("Shape1");
    ui::ControlArray<ui::PictureBox> CueOrderPicture{window_, "CueOrderPicture"};
    ui::Label& CueChineseLabel = window_.Add<ui::Label>("CueChineseLabel");    // F1
    ui::Label& CueFristLabel = window_.Add<ui::Label>("CueFristLabel");        // F2
    ui::Label& WordReadLabel = window_.Add<ui::Label>("WordReadLabel");        // F3
    ui::Label& CuePronLabel = window_.Add<ui::Label>("CuePronLabel");          // F4
    ui::Label& CueWordTextLabel = window_.Add<ui::Label>("CueWordTextLabel");  // F5
    // Word fill-in's hint row: (0) word, (1) meaning, (2) phonetic, (3) letters, (4) read.
    ui::ControlArray<ui::Label> CurrentWordTextLabel{window_, "CurrentWordTextLabel"};
    // The speaker icons of the word list's rows.
    ui::ControlArray<ui::Image> WordReadImage{window_, "WordReadImage"};
};

}  // namespace app
