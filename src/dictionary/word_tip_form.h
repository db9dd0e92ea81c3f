#pragma once
// The word tip window: a borderless topmost window with the word (in "Times New Roman"),
// its phonetic and its meaning, each sized to its text, inside a frame. Callers set the
// captions, the places and the window's place and width, and show it.
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace dictionary {

class Form3 : public ui::Form {
public:
    explicit Form3(ui::Environment& env) : ui::Form(env, "Form3") {
        SetBorderStyle(0);
        SetTopMost(true);
        SetShowInTaskbar(false);
    }
    // PENDING: scaled by DpiRatio when it loads; a click opens the word menu

    ui::Label& Label1 = Add<ui::Label>("Label1");  // the word
    ui::Label& Label2 = Add<ui::Label>("Label2");  // the phonetic
    ui::Label& Label3 = Add<ui::Label>("Label3");  // the meaning
    ui::Shape& Shape1 = Add<ui::Shape>("Shape1");  // the frame
};

}  // namespace dictionary
