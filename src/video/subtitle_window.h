#pragma once
// The subtitle overlay of video lessons: a borderless window whose blue is see-through
// and lets the mouse through, so only the white text shows over the video and catches
// clicks. One label per token of the current sentence (laid out by the presenter on one
// line, placed by the subtitle layout) and the Chinese line under them.
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"

namespace video {

class Form15 : public ui::Form {
public:
    explicit Form15(ui::Environment& env);

    ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // subtitle words; 0 the template
    ui::Label& Label2 = Add<ui::Label>("Label2");         // the Chinese line

    // The subtitle label last clicked or hit; 0 until the first.
    int VideoIndex = 0;

    // The background colour that the colour key takes out.
    static constexpr long kKeyColour = 0xFF0000;  // RGB(0, 0, 255)

private:
    void Form_Load();
};

}  // namespace video
