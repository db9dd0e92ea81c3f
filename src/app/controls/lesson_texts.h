#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.
// The in-memory lesson's sentence arrays: element i of each is sentence i.

#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"
#include "ui/text_box.h"

namespace app {

class LessonTextControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::ControlArray<ui::Label> EnglishTextLabel{window_, "EnglishTextLabel"};
    ui::ControlArray<ui::TextBox> Text2{window_, "Text2"};
    ui::ControlArray<ui::Label> ChineseTextLabel{window_, "ChineseTextLabel"};
    ui::ControlArray<ui::Label> ChinesePointLabel{window_, "ChinesePointLabel"};
    ui::ControlArray<ui::Line> SenLine{window_, "SenLine"};
    ui::ControlArray<ui::Image> HornImage{window_, "HornImage"};
    ui::ControlArray<ui::Image> NoteImage{window_, "NoteImage"};
    ui::ControlArray<ui::Label> SenNumLabel{window_, "SenNumLabel"};
    ui::ControlArray<ui::Image> AllVoiceImage{window_, "AllVoiceImage"};
    ui::ControlArray<ui::Label> Label3{window_, "Label3"};  // video sentence strip
    ui::ControlArray<ui::Label> AllChineseLabel{window_, "AllChineseLabel"};
};

}  // namespace app
