#pragma once
// A windowed control's widget and what only that kind of control keeps in step.
// The form window applies the common properties (place, visibility, enabled
// state, font, colours, tool tip, pointer, z-order) to Widget() itself.
#include <QWidget>

#include "ui/types.h"

namespace ui {
class Control;
}

namespace qt {

class FormWindow;

class ControlView {
public:
    virtual ~ControlView() = default;
    virtual QWidget* Widget() = 0;
    // The widget that takes the keyboard (a combo box's edit line, say).
    virtual QWidget* FocusWidget() { return Widget(); }
    // The model decides what a click does (buttons, options, check boxes): the
    // widget's own mouse handling is bypassed.
    virtual bool ConsumesMouse() const { return false; }
    // A property of the model changed; common properties are already applied.
    virtual void Sync(ui::Prop p) {}
    // Colours go to the palette roles the kind uses for its text and background.
    virtual bool UsesBaseColors() const { return true; }
    // Whether this widget still fits the model: a text box the program makes multi-line
    // (or one-line) after its widget was made needs the other kind of widget.
    virtual bool FitsModel() const { return true; }
};

}  // namespace qt
