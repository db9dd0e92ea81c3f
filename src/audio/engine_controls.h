#pragma once
// The engine chooser "选择发音引擎" lives with the audio (audio/), which builds it and
// switches the engines by it; the main window's roster (app/main_controls.cpp) makes the
// group in its place in the window's order. Names and indices are the program's own.

#include "ui/choice.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace audio {

class EngineControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The engine chooser with its frame "发音引擎".
    ui::PictureBox& EnginePicture = window_.Add<ui::PictureBox>("EnginePicture");
    static constexpr int kEngineTitleLabel = 58;  // Label1: its title
    ui::Frame& EngineFrame = window_.Add<ui::Frame>("EngineFrame");
    ui::OptionButton& Option4 = window_.Add<ui::OptionButton>("Option4");  // "默认引擎"
    ui::OptionButton& Option3 = window_.Add<ui::OptionButton>("Option3");  // "备用引擎"
};

}  // namespace audio
