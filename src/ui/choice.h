#pragma once
// OptionButton and CheckBox. Setting an option's Value to True clears the other
// options of the same container and raises Click; changing a check box's Value
// raises Click, as on the platform.
#include "ui/control.h"

namespace ui {

class OptionButton : public Control {
public:
    explicit OptionButton(const ControlInit& init);
    bool CanFocus() const override { return true; }
    bool Value() const { return value_; }
    void SetValue(bool v);
    // What the learner's mouse does as it goes down on the option: ticks it, or raises
    // Click again when it is ticked already. The platform chooses an option as the option
    // takes the focus, so a MouseUp handler already sees the choice made.
    void Choose();
    void CopyPropertiesFrom(const Control& other) override;

private:
    bool value_ = false;
};

namespace check {
constexpr int Unchecked = 0, Checked = 1, Grayed = 2;
}

class CheckBox : public Control {
public:
    explicit CheckBox(const ControlInit& init);
    bool CanFocus() const override { return true; }
    int Value() const { return value_; }
    void SetValue(int v);
    void CopyPropertiesFrom(const Control& other) override;

private:
    int value_ = check::Unchecked;
};

}  // namespace ui
