#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/button.h"
#include "ui/choice.h"
#include "ui/containers.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class EngineControls {
    ui::Form& window_;

public:
    explicit EngineControls(ui::Form& window) : window_(window) {}
    EngineControls(const EngineControls&) = delete;
    EngineControls& operator=(const EngineControls&) = delete;

    // The A-B button: its caption and text colour are playback state.
    ui::Button& ABReadCommand = window_.Add<ui::Button>("ABReadCommand");
    ui::Label& ABTipLabel = window_.Add<ui::Label>("ABTipLabel");  // the text of ABTip
    // The engine chooser "选择发音引擎" with its frame "发音引擎".
    ui::PictureBox& EnginePicture = window_.Add<ui::PictureBox>("EnginePicture");
    static constexpr int kEngineTitleLabel = 58;  // Label1: its title
    ui::Frame& EngineFrame = window_.Add<ui::Frame>("EngineFrame");
    ui::OptionButton& Option4 = window_.Add<ui::OptionButton>("Option4");  // "默认引擎"
    ui::OptionButton& Option3 = window_.Add<ui::OptionButton>("Option3");  // "备用引擎"
};

}  // namespace app
