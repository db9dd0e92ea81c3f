#pragma once
// Word dictation's hint buttons and its settings link live with dictation (dictation/),
// whose panel they belong to; the main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order. Names and indices are the program's own.

#include "layout/designed.h"
#include "ui/button.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace dictation {

class DictationBarControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::Button& CueEnglishCommand = window_.Add<ui::Button>("CueEnglishCommand");
    ui::Button& CueChineseCommand = window_.Add<ui::Button>("CueChineseCommand");
    ui::Label& WriteSetLabel = window_.Add<ui::Label>("WriteSetLabel");  // "设置" of word dictation

    // The settings link's place in the window's design (layout/designed_layout.cpp applies
    // it after the exercise panels' Chinese check).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"WriteSetLabel", -1, "WriteWordModePicture", -1, 7605, 6780, 450, 240, layout::Show},
    };
    // clang-format on
};

}  // namespace dictation
