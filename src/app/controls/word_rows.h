#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace app {

class WordRowControls {
    ui::Form& window_;

public:
    explicit WordRowControls(ui::Form& window) : window_(window) {}
    WordRowControls(const WordRowControls&) = delete;
    WordRowControls& operator=(const WordRowControls&) = delete;

    // Word labels of the sentence panels, grown to the longest sentence by the loader.
    ui::ControlArray<ui::Label> SenWordLabel{window_, "SenWordLabel"};
    ui::ControlArray<ui::Label> RecordWordLabel{window_, "RecordWordLabel"};
    ui::ControlArray<ui::Label> ClickWordLabel{window_, "ClickWordLabel"};
    ui::ControlArray<ui::Line> ClickWordLine{window_, "ClickWordLine"};
    ui::ControlArray<ui::Label> WriteWordLabel{window_, "WriteWordLabel"};
    ui::ControlArray<ui::Line> WriteWordLine{window_, "WriteWordLine"};
    ui::ControlArray<ui::Label> CurrentWordSenLabel{window_, "CurrentWordSenLabel"};
    ui::ControlArray<ui::Line> CurrentWordSenLine{window_, "CurrentWordSenLine"};
    ui::ControlArray<ui::Label> OrderLabel{window_, "OrderLabel"};
    ui::ControlArray<ui::Line> OrderLine{window_, "OrderLine"};
    ui::ControlArray<ui::Label> BackLabel{window_, "BackLabel"};
    ui::ControlArray<ui::Line> BackLine{window_, "BackLine"};
    ui::ControlArray<ui::Label> ShowClickLabel{window_, "ShowClickLabel"};
};

}  // namespace app
