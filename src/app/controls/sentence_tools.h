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

class SentenceToolControls {
    ui::Form& window_;

public:
    explicit SentenceToolControls(ui::Form& window) : window_(window) {}
    SentenceToolControls(const SentenceToolControls&) = delete;
    SentenceToolControls& operator=(const SentenceToolControls&) = delete;

    // Navigation buttons the presenter sets besides the lesson's.
    ui::Button& VideoBackCommand = window_.Add<ui::Button>("VideoBackCommand");
    ui::Button& UserVoiceCommand = window_.Add<ui::Button>("UserVoiceCommand");  // "您的读音"
    ui::Button& Command2 = window_.Add<ui::Button>("Command2");  // sentence study's twin of "上一句" at sentence 1
    ui::ControlArray<ui::Button> ClickWordModeCommand{window_, "ClickWordModeCommand"};
    ui::Button& RecordCommand = window_.Add<ui::Button>("RecordCommand");          // "录音"
    ui::Button& RecordStopCommand = window_.Add<ui::Button>("RecordStopCommand");  // "停止"
    // Voice-timing boxes.
    ui::TextBox& StartTimeText = window_.Add<ui::TextBox>("StartTimeText");
    ui::TextBox& EndTimeText = window_.Add<ui::TextBox>("EndTimeText");
    // Word ordering's result banner.
    ui::PictureBox& OrderRightTip = window_.Add<ui::PictureBox>("OrderRightTip");
};

}  // namespace app
