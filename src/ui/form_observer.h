#pragma once
// What a front end implements to mirror a form: called after a control is
// created, before it is destroyed, and after a property changed (which one).
#include "ui/types.h"

namespace ui {

class Control;
class Form;

enum class FormProp : std::uint8_t {
    Geometry,
    Visible,
    Caption,
    WindowState,
    TopMost,
    Opacity,
    BackColor,
    Picture,
    Icon,
    Focus,
    Owner,
    Other,
    ColorKey,
    FullScreen,
};

class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void ControlCreated(Control& c) = 0;
    virtual void ControlDestroyed(Control& c) = 0;
    virtual void PropertyChanged(Control& c, Prop p) = 0;
    virtual void FormChanged(Form& f, FormProp p) = 0;
};

}  // namespace ui
