// The subtitle overlay's design and its colour key.
#include "video/subtitle_window.h"

namespace video {

namespace {

constexpr long kWhite = 0xFFFFFF;

}  // namespace

Form15::Form15(ui::Environment& env) : ui::Form(env, "Form15") {
    SetBorderStyle(0);
    SetShowInTaskbar(false);
    SetShowsWithoutActivating(true);
    SetBackColor(kKeyColour);
    Move(0, 0, 14790, 1425);

    // The fonts are set with the other font masters the settings reach.
    ui::Label& word = Label1[0];
    word.SetAutoSize(true);
    word.SetBackStyle(ui::Transparent);
    word.SetForeColor(kWhite);
    word.SetMousePointer(ui::kHandPointer);
    word.SetCaption("w");
    word.Move(90, -15);
    word.SetVisible(false);

    Label2.SetAutoSize(true);
    Label2.SetBackStyle(ui::Transparent);
    Label2.SetForeColor(kWhite);
    Label2.Move(120, 645);

    OnLoad = [this] { Form_Load(); };
}

// From now on the blue is neither drawn nor hit: the video shows through and only the
// text's own pixels take the mouse.
void Form15::Form_Load() {
    SetBackColor(kKeyColour);
    SetTransparentColor(kKeyColour);
}

}  // namespace video
