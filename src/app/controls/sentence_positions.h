#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/form.h"
#include "ui/label.h"

namespace app {

class SentencePositionControls {
    ui::Form& window_;

public:
    explicit SentencePositionControls(ui::Form& window) : window_(window) {}
    SentencePositionControls(const SentencePositionControls&) = delete;
    SentencePositionControls& operator=(const SentencePositionControls&) = delete;

    // Sentence position captions of six panels.
    ui::Label& SenPosLabel = window_.Add<ui::Label>("SenPosLabel");
    ui::Label& BackSenPosLabel = window_.Add<ui::Label>("BackSenPosLabel");
    ui::Label& PenSenPosLabel = window_.Add<ui::Label>("PenSenPosLabel");
    ui::Label& ClickSenPosLabel = window_.Add<ui::Label>("ClickSenPosLabel");
    ui::Label& WriteSenPosLabel = window_.Add<ui::Label>("WriteSenPosLabel");
    ui::Label& OrderSenPosLabel = window_.Add<ui::Label>("OrderSenPosLabel");
};

}  // namespace app
