/*
 * Holds the border, inside size and stretch rules of picture boxes, frames and images. The setters
 * here ignore a value already held; otherwise they store it and announce an Appearance change.
 * Copying runs the base copy first, then takes over the kind's own fields without announcing them.
 */
#include "ui/containers.h"

#include <algorithm>

#include "ui/form.h"

namespace ui {

namespace {
void CheckBorder(int b, const Control& c) {
    if (b != 0 && b != 1) throw Error("BorderStyle of " + c.Path() + " must be 0 or 1");
}
}  // namespace

// A single border is one pixel of the screen on each side.
double PictureBox::BorderTwips() const { return borderStyle_ ? Parent().Env().Desktop().TwipsPerPixel() : 0; }

PictureBox::PictureBox(const ControlInit& init) : Control(init, Kind::PictureBox) { SetSizeSilently(1215, 1215); }

void PictureBox::SetBorderStyle(int b) {
    CheckBorder(b, *this);
    if (b == borderStyle_) return;
    borderStyle_ = b;
    Notify(Prop::Appearance);
}

// With 15 twips to the pixel, a bordered box 1215 wide has 1215 - 2 * 15 = 1185 inside. One only
// 20 wide would come to -10, so it is held at 0.
double PictureBox::ScaleWidth() const { return std::max(0.0, Width() - 2 * BorderTwips()); }
double PictureBox::ScaleHeight() const { return std::max(0.0, Height() - 2 * BorderTwips()); }

void PictureBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // The base copy has already thrown if other is not a PictureBox, so the cast is valid.
    auto& o = static_cast<const PictureBox&>(other);
    borderStyle_ = o.borderStyle_;
    autoSize_ = o.autoSize_;
    tabStop_ = o.tabStop_;
}

Frame::Frame(const ControlInit& init) : Control(init, Kind::Frame) { SetSizeSilently(1215, 1215); }

void Frame::SetBorderStyle(int b) {
    CheckBorder(b, *this);
    if (b == borderStyle_) return;
    borderStyle_ = b;
    Notify(Prop::Appearance);
}

void Frame::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    borderStyle_ = static_cast<const Frame&>(other).borderStyle_;
}

Image::Image(const ControlInit& init) : Control(init, Kind::Image) {
    SetSizeSilently(495, 495);
    // The base class starts Opaque, so an image has to ask for Transparent.
    SetBackStyle(Transparent);
}

void Image::SetStretch(bool b) {
    if (b == stretch_) return;
    stretch_ = b;
    Notify(Prop::Appearance);
}

void Image::SetBorderStyle(int b) {
    CheckBorder(b, *this);
    if (b == borderStyle_) return;
    borderStyle_ = b;
    Notify(Prop::Appearance);
}

void Image::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    auto& o = static_cast<const Image&>(other);
    borderStyle_ = o.borderStyle_;
    stretch_ = o.stretch_;
}

}  // namespace ui
