#pragma once
// Whether an input method composes in a text box's widget, as the box's model asks.
#include <QVariant>
#include <QWidget>

#include "ui/text_box.h"

namespace qt {

// Whether an input method composes in `w`, a box that Qt would let compose (editable, its
// text shown). A box of English letters only takes none, and says so to an input method that
// reads the hints alone.
inline void ApplyInputMethodUse(QWidget* w, bool composes, ui::InputMethodUse use) {
    const bool off = use == ui::InputMethodUse::Off;
    w->setAttribute(Qt::WA_InputMethodEnabled, composes && !off);
    w->setInputMethodHints(off ? w->inputMethodHints() | Qt::ImhLatinOnly : w->inputMethodHints() & ~Qt::ImhLatinOnly);
}

// An input method asks the focused widget whether it takes one (Qt::ImEnabled), and Qt's edits
// answer from their being editable alone: these answer no too where their attribute says so.
template <class Edit>
class InputMethodAware : public Edit {
public:
    using Edit::Edit;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query == Qt::ImEnabled && !this->testAttribute(Qt::WA_InputMethodEnabled)) return false;
        return Edit::inputMethodQuery(query);
    }
};

}  // namespace qt
