/*
 * Holds the values of a slider and a progress bar and keeps each within its range. The two differ
 * when a limit moves past the value: the slider pulls its value along and raises Change, while the
 * progress bar refuses the new limit.
 */
#include "ui/range_controls.h"

#include <cmath>

namespace ui {

Slider::Slider(const ControlInit& init) : Control(init, Kind::Slider) { SetSizeSilently(2415, 630); }

void Slider::SetMin(int v) {
    if (v > max_) throw Error("Min of " + Path() + " can't be above Max (" + std::to_string(max_) + ")");
    if (v == min_) return;
    min_ = v;
    Notify(Prop::Value);
    // Runs after min_ is set, since SetValue checks against the current range. From 0 to 10 with
    // value 0, SetMin(3) moves the value to 3 and raises Change.
    if (value_ < min_) SetValue(min_);
}

void Slider::SetMax(int v) {
    if (v < min_) throw Error("Max of " + Path() + " can't be below Min (" + std::to_string(min_) + ")");
    if (v == max_) return;
    max_ = v;
    Notify(Prop::Value);
    if (value_ > max_) SetValue(max_);
}

void Slider::SetValue(int v) {
    if (v < min_ || v > max_)
        throw Error("Value " + std::to_string(v) + " of " + Path() + " is outside " + std::to_string(min_) + " to " +
                    std::to_string(max_));
    if (v == value_) return;
    value_ = v;
    Notify(Prop::Value);
    RaiseChange();
}

void Slider::SetTickFrequency(int v) {
    if (v < 0) throw Error("TickFrequency of " + Path() + " can't be negative");
    tickFrequency_ = v;
    Notify(Prop::Appearance);
}

void Slider::SetOrientation(int o) {
    if (o != 0 && o != 1) throw Error("Orientation of " + Path() + " must be 0 or 1");
    if (o == orientation_) return;
    orientation_ = o;
    Notify(Prop::Appearance);
}

void Slider::RaiseScroll() {
    // Covers both handlers: the control's own runs first, then the one shared by its control
    // array, which gets the Index.
    Busy busy(*this);
    if (Scroll) Scroll();
    if (arrayEvents() && arrayEvents()->Scroll) arrayEvents()->Scroll(Index());
}

void Slider::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    auto& o = static_cast<const Slider&>(other);
    min_ = o.min_, max_ = o.max_, value_ = o.value_;
    smallChange_ = o.smallChange_, largeChange_ = o.largeChange_;
    tickFrequency_ = o.tickFrequency_, orientation_ = o.orientation_;
}

ProgressBar::ProgressBar(const ControlInit& init) : Control(init, Kind::ProgressBar) { SetSizeSilently(2415, 255); }

// Order matters when the whole range moves: to go from 0 to 100 with value 0 to 200 to 300, set
// Max to 300, then Value to 250, then Min to 200. Setting Min first throws, as 200 is not below
// 100.
void ProgressBar::SetMin(double v) {
    if (!std::isfinite(v) || v >= max_) throw Error("Min of " + Path() + " must be below Max");
    if (value_ < v) throw Error("Min of " + Path() + " can't be above Value");
    min_ = v;
    Notify(Prop::Value);
}

void ProgressBar::SetMax(double v) {
    if (!std::isfinite(v) || v <= min_) throw Error("Max of " + Path() + " must be above Min");
    if (value_ > v) throw Error("Max of " + Path() + " can't be below Value");
    max_ = v;
    Notify(Prop::Value);
}

void ProgressBar::SetValue(double v) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(v >= min_ && v <= max_))
        throw Error("Value of " + Path() + " is outside Min to Max (" + std::to_string(v) + ")");
    if (v == value_) return;
    value_ = v;
    Notify(Prop::Value);
}

void ProgressBar::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    auto& o = static_cast<const ProgressBar&>(other);
    min_ = o.min_, max_ = o.max_, value_ = o.value_;
}

}  // namespace ui
