#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace app {

class ModeSwitchControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Controls of the panels that the mode switch, the keys and the timers show or read.
    ui::Label& AllChineseCheckLabel = window_.Add<ui::Label>("AllChineseCheckLabel");
    ui::Image& AllChineseCheckImage = window_.Add<ui::Image>("AllChineseCheckImage");
    ui::Button& ResetCommand = window_.Add<ui::Button>("ResetCommand");
    ui::PictureBox& ABTip = window_.Add<ui::PictureBox>("ABTip");
    ui::PictureBox& CurrentWordFirstNotice = window_.Add<ui::PictureBox>("CurrentWordFirstNotice");
    ui::PictureBox& ChangeEngineTip = window_.Add<ui::PictureBox>("ChangeEngineTip");
    ui::PictureBox& ResultsPicture = window_.Add<ui::PictureBox>("ResultsPicture");
    ui::TextBox& BackText = window_.Add<ui::TextBox>("BackText");
    ui::Button& Command1 = window_.Add<ui::Button>("Command1");  // word fill-in: next key word
    ui::Button& Command5 = window_.Add<ui::Button>("Command5");  // previous key word
    ui::Button& Command6 = window_.Add<ui::Button>("Command6");  // after the last key word
    ui::Timer& Timer20 = window_.Add<ui::Timer>("Timer20");      // 10 ms, the automatic hint of word dictation
};

}  // namespace app
