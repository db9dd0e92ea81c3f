#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class SentenceTipControls {
    ui::Form& window_;

public:
    explicit SentenceTipControls(ui::Form& window) : window_(window) {}
    SentenceTipControls(const SentenceTipControls&) = delete;
    SentenceTipControls& operator=(const SentenceTipControls&) = delete;

    // The sentence tip's words, one per token, made from the template for each tip.
    ui::ControlArray<ui::Label> SenTipLabel{window_, "SenTipLabel"};
};

}  // namespace app
