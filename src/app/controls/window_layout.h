#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class WindowLayoutControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The skin of the borderless frame, each array tiled from its element 0 (Image14 and
    // Image9 are with the caption buttons).
    ui::ControlArray<ui::Image> FaceImage{window_, "FaceImage"};  // the title band, to the right
    ui::ControlArray<ui::Image> Image5{window_, "Image5"};        // the bottom strip, to the right
    ui::ControlArray<ui::Image> Image6{window_, "Image6"};        // right of the course column, downwards
    ui::ControlArray<ui::Image> Image8{window_, "Image8"};        // the left edge line, downwards
    // The settings icon of each mode panel, by the menu it pops up (menus/settings_icons.h).
    ui::ControlArray<ui::Image> Image10{window_, "Image10"};
    // The video preview pane at the top of the left column.
    ui::PictureBox& Picture6 = window_.Add<ui::PictureBox>("Picture6");
    // The translation rows' scroll bar (its thumb is MoveImage) and the button of their menu.
    ui::Button& UpCommand = window_.Add<ui::Button>("UpCommand");
    ui::Button& DownCommand = window_.Add<ui::Button>("DownCommand");
    ui::Image& VScrollImage = window_.Add<ui::Image>("VScrollImage");
    ui::Button& OptionCommand = window_.Add<ui::Button>("OptionCommand");
    // The option strip's two links, the progress bar's frame, word-in-sentence study's
    // English line.
    ui::Label& RegLabel = window_.Add<ui::Label>("RegLabel");
    ui::Label& MiniLabel = window_.Add<ui::Label>("MiniLabel");
    ui::Image& ProgressImage = window_.Add<ui::Image>("ProgressImage");
    ui::Label& VoiceEnglishTextLabel = window_.Add<ui::Label>("VoiceEnglishTextLabel");
    ui::Label& SenShowChineseLabel = window_.Add<ui::Label>("SenShowChineseLabel");  // "中文" beside its check
};

}  // namespace app
