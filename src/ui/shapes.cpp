/*
 * Holds the setters, defaults and copying for two drawn controls that share an outline. Setters
 * with a limited range check the value before anything else, so a refused value leaves the control
 * as it was; an unchanged value returns early and raises no notification. Copying runs from the
 * base class down: a level calls the one above it, then assigns its own fields.
 */
#include "ui/shapes.h"

#include <cmath>

namespace ui {

namespace {
// Both ends are allowed: with 1 to 8192, a width of 1 or 8192 passes and 0 throws.
void CheckRange(int v, int lo, int hi, const char* what, const Control& c) {
    if (v < lo || v > hi)
        throw Error(std::string(what) + " of " + c.Path() + " must be " + std::to_string(lo) + " to " +
                    std::to_string(hi) + " (" + std::to_string(v) + ")");
}
}  // namespace

void Outlined::SetBorderColor(long c) {
    if (c == borderColor_) return;
    borderColor_ = c;
    Notify(Prop::Appearance);
}
void Outlined::SetBorderStyle(int s) {
    CheckRange(s, 0, 6, "BorderStyle", *this);
    if (s == borderStyle_) return;
    borderStyle_ = s;
    Notify(Prop::Appearance);
}
void Outlined::SetBorderWidth(int w) {
    CheckRange(w, 1, 8192, "BorderWidth", *this);
    if (w == borderWidth_) return;
    borderWidth_ = w;
    Notify(Prop::Appearance);
}

void Outlined::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // The cast is unchecked, so `other` must really be an Outlined; the same holds for the casts
    // in Shape and Line.
    auto& o = static_cast<const Outlined&>(other);
    // Assigned directly, without the setters: the source's values are already in range, and this
    // level raises no Notify.
    borderColor_ = o.borderColor_;
    borderStyle_ = o.borderStyle_;
    borderWidth_ = o.borderWidth_;
}

Shape::Shape(const ControlInit& init) : Outlined(init, Kind::Shape) {
    SetSizeSilently(1215, 1215);
    SetBackStyle(Transparent);
}

void Shape::SetShapeKind(int s) {
    CheckRange(s, 0, 5, "Shape", *this);
    if (s == shape_) return;
    shape_ = s;
    Notify(Prop::Appearance);
}
void Shape::SetFillColor(long c) {
    if (c == fillColor_) return;
    fillColor_ = c;
    Notify(Prop::Appearance);
}
void Shape::SetFillStyle(int s) {
    CheckRange(s, 0, 7, "FillStyle", *this);
    if (s == fillStyle_) return;
    fillStyle_ = s;
    Notify(Prop::Appearance);
}

void Shape::CopyPropertiesFrom(const Control& other) {
    Outlined::CopyPropertiesFrom(other);
    auto& o = static_cast<const Shape&>(other);
    fillColor_ = o.fillColor_;
    shape_ = o.shape_;
    fillStyle_ = o.fillStyle_;
}

Line::Line(const ControlInit& init) : Outlined(init, Kind::Line) { SetBackStyle(Transparent); }

void Line::SetEnd(double& field, double v, const char* what) {
    // Tested before the comparison because NaN equals nothing, itself included: it would get past
    // the next line, be stored, and notify again at each assignment.
    if (!std::isfinite(v)) throw Error(std::string(what) + " of " + Path() + " is not a finite number");
    if (v == field) return;
    field = v;
    Notify(Prop::Geometry);
}
void Line::SetX1(double v) { SetEnd(x1_, v, "X1"); }
void Line::SetY1(double v) { SetEnd(y1_, v, "Y1"); }
void Line::SetX2(double v) { SetEnd(x2_, v, "X2"); }
void Line::SetY2(double v) { SetEnd(y2_, v, "Y2"); }

void Line::CopyPropertiesFrom(const Control& other) {
    Outlined::CopyPropertiesFrom(other);
    auto& o = static_cast<const Line&>(other);
    x1_ = o.x1_, y1_ = o.y1_, x2_ = o.x2_, y2_ = o.y2_;
}

}  // namespace ui
