/*
 * Keeps a push button's state; SetPressed notifies only on a real change.
 */
#include "ui/button.h"

namespace ui {

Button::Button(const ControlInit& init) : Control(init, Kind::Button) { SetSizeSilently(1215, 375); }

void Button::SetPressed(bool b) {
    if (b == pressed_) return;
    pressed_ = b;
    Notify(Prop::Appearance);
}

void Button::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // The other control must be a Button; its pressed state is not copied.
    auto& o = static_cast<const Button&>(other);
    default_ = o.default_;
    cancel_ = o.cancel_;
}

}  // namespace ui
