#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/button.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class DictationBarControls {
    ui::Form& window_;

public:
    explicit DictationBarControls(ui::Form& window) : window_(window) {}
    DictationBarControls(const DictationBarControls&) = delete;
    DictationBarControls& operator=(const DictationBarControls&) = delete;

    ui::Button& CueEnglishCommand = window_.Add<ui::Button>("CueEnglishCommand");
    ui::Button& CueChineseCommand = window_.Add<ui::Button>("CueChineseCommand");
    ui::Label& WriteSetLabel = window_.Add<ui::Label>("WriteSetLabel");  // "设置" of word dictation
};

}  // namespace app
