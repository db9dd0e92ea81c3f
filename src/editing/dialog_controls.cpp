/*
 * Gives the editing dialogs' captions, edit boxes, links and buttons one common look and puts them
 * in place. Each function sets up controls that the caller owns and keeps nothing itself, so a
 * caller can change a property afterwards.
 */
#include "editing/dialog_controls.h"

#include "base/text.h"
#include "ui/guarded.h"

namespace editing {

namespace {
constexpr long kFrameBorder = ui::RGB(152, 179, 205);
constexpr long kLinkColour = ui::RGB(0, 0, 128);
}

void PlaceCaption(ui::Label& label, const char* caption, double left, double top) {
    label.SetFontName("新宋体");
    label.SetFontSize(9);
    label.SetBackStyle(0);
    label.SetAutoSize(true);
    label.SetCaption(caption);
    label.Move(left, top);
    label.SetVisible(true);
}

// The frame supplies the border and white margin that the box lacks, so `place` should lie inside
// `framePlace`: a box at left 270 in a frame at left 180 leaves 90 between them. A caller that
// wants a single line must say so after this call.
void PlaceEditBox(ui::TextBox& box, Rect place, ui::Shape& frame, Rect framePlace, const char* font, double size) {
    frame.Move(framePlace.left, framePlace.top, framePlace.width, framePlace.height);
    frame.SetFillStyle(0);
    frame.SetFillColor(ui::color::White);
    frame.SetBorderColor(kFrameBorder);
    frame.SetVisible(true);
    box.SetMultiLine(true);
    box.SetBorderStyle(0);
    box.SetFontName(font);
    box.SetFontSize(size);
    box.Move(place.left, place.top, place.width, place.height);
    box.SetVisible(true);
}

// The underline does not follow the caption's width; a new caption needs new x1 and x2.
void PlaceLink(ui::Label& link, ui::Line& underline, const char* caption, double left, double top, double x1, double x2,
               double y) {
    PlaceCaption(link, caption, left, top);
    link.SetForeColor(kLinkColour);
    link.SetMousePointer(ui::kHandPointer);
    underline.SetX1(x1);
    underline.SetX2(x2);
    underline.SetY1(y);
    underline.SetY2(y);
    underline.SetBorderColor(kLinkColour);
}

void PlaceButton(ui::Button& button, const char* caption, Rect place) {
    button.SetFontName("宋体");
    button.SetFontSize(9);
    button.SetCaption(caption);
    button.Move(place.left, place.top, place.width, place.height);
    button.SetVisible(true);
}

void TypeAfterTheText(ui::TextBox& box) {
    ui::Guarded([&] {
        box.SetFocus();
        box.SetSelStart(base::Len(box.Text()));
        // With nothing selected, the first key cannot replace text.
        box.SetSelLength(0);
    });
}

}  // namespace editing
