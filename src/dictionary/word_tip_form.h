#pragma once
// The word tip window: a borderless topmost window with the word (in "Times New Roman"),
// its phonetic and its meaning, each sized to its text, inside a frame. Callers set the
// captions, the places and the window's place and width, and show it; a click anywhere on
// it goes to Image1, the click surface that the owner binds.
#include "ui/containers.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace dictionary {

class Form3 : public ui::Form {
public:
    explicit Form3(ui::Environment& env);

    // The load step, given the main window's DPI factor: topmost, the word's font, and,
    // unless the factor is 1 (as at 96 dpi and on a screen that reports none), every place,
    // size and font scaled by it once (a window loaded again keeps what it has).
    void Form_Load(float dpiRatio);
    // The click surface covers the whole window.
    void Form_Resize();

    ui::Label& Label1 = Add<ui::Label>("Label1");  // the word
    ui::Label& Label2 = Add<ui::Label>("Label2");  // the phonetic
    ui::Label& Label3 = Add<ui::Label>("Label3");  // the meaning
    ui::Shape& Shape1 = Add<ui::Shape>("Shape1");  // the frame
    ui::Image& Image1 = Add<ui::Image>("Image1");  // the click surface, in front

private:
    bool scaled_ = false;
};

}  // namespace dictionary
