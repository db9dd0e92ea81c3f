#pragma once
// The pieces the editing dialogs are built of: captions that fit their text, edit boxes
// without a border inside a white framed box, and buttons.
#include "ui/button.h"
#include "ui/label.h"
#include "ui/shapes.h"
#include "ui/text_box.h"

namespace editing {

struct Rect {
    double left, top, width, height;
};

// A transparent caption that fits its text, 新宋体 9 pt.
void PlaceCaption(ui::Label& label, const char* caption, double left, double top);
// A multi-line box without a border inside its white frame (border RGB(152, 179, 205)).
void PlaceEditBox(ui::TextBox& box, Rect place, ui::Shape& frame, Rect framePlace, const char* font, double size);
// A link: a dark-blue caption with its own pointer, underlined by a line from x1 to x2 at y.
void PlaceLink(ui::Label& link, ui::Line& underline, const char* caption, double left, double top, double x1, double x2,
               double y);
// A button, 宋体 9 pt.
void PlaceButton(ui::Button& button, const char* caption, Rect place);
// The keyboard in `box` with the caret after its text, as the dialog shows: the learner's first
// keys add to the text, not before it (a box whose text was set has its caret at its start).
void TypeAfterTheText(ui::TextBox& box);

}  // namespace editing
