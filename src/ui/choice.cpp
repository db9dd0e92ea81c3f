/*
 * Keeps the values of options and check boxes, telling the form of a change before raising Click.
 */
#include "ui/choice.h"

#include "ui/form.h"

namespace ui {

OptionButton::OptionButton(const ControlInit& init) : Control(init, Kind::OptionButton) { SetSizeSilently(1215, 255); }

void OptionButton::SetValue(bool v) {
    if (v == value_) return;
    value_ = v;
    Notify(Prop::Value);
    if (!v) return;
    // The others are cleared before Click runs, so a handler finds only this option set in its
    // container. They are announced as changed but raise no Click of their own.
    for (auto& c : Parent().Controls()) {
        if (c.get() == this || c->kind() != Kind::OptionButton || c->Container() != Container()) continue;
        auto& o = static_cast<OptionButton&>(*c);
        if (o.value_) {
            o.value_ = false;
            o.Notify(Prop::Value);
        }
    }
    RaiseClick();
}

void OptionButton::Choose() {
    if (value_) RaiseClick();
    else SetValue(true);  // raises Click
}

void OptionButton::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    value_ = false;  // a new option never takes the group's choice
}

CheckBox::CheckBox(const ControlInit& init) : Control(init, Kind::CheckBox) { SetSizeSilently(1215, 255); }

void CheckBox::SetValue(int v) {
    if (v < 0 || v > 2) throw Error("Value of " + Path() + " must be 0, 1 or 2");
    if (v == value_) return;
    value_ = v;
    Notify(Prop::Value);
    RaiseClick();
}

void CheckBox::CopyPropertiesFrom(const Control& other) {
    // The base copy throws for another kind, which makes the cast below valid. The value is then
    // stored without Click.
    Control::CopyPropertiesFrom(other);
    value_ = static_cast<const CheckBox&>(other).value_;
}

}  // namespace ui
