#pragma once
// A push button. Pressing shows it down and raises MouseDown; releasing over it
// raises MouseUp and then Click.
#include "ui/control.h"

namespace ui {

class Button : public Control {
public:
    explicit Button(const ControlInit& init);
    bool CanFocus() const override { return true; }
    bool IsPressed() const { return pressed_; }
    // Set by the front end or the driver while the mouse holds it down.
    void SetPressed(bool b);
    // The default button (Enter) and cancel button (Escape) of the form.
    bool Default() const { return default_; }
    void SetDefault(bool b) { default_ = b; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool b) { cancel_ = b; }
    void CopyPropertiesFrom(const Control& other) override;

private:
    bool pressed_ = false;
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace ui
