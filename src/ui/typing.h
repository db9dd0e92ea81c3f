#pragma once
// Typing into a box with a selection (TextBox, RichTextBox): Back deletes the
// selection or the character before the caret, Return breaks the line in a
// multi-line box, other control characters are dropped, any other character
// replaces the selection. Internal to the ui layer.
#include <string>

#include "ui/types.h"
#include "ui/utf16.h"

namespace ui::detail {

template <class Box>
void TypeIntoSelection(Box& box, int keyAscii, const std::string& utf8) {
    if (keyAscii == key::Back) {
        if (box.SelLength() == 0) {
            int caret = box.SelStart();
            if (caret == 0) return;
            int units = utf16::UnitsBefore(box.Text(), caret);
            box.SetSelStart(caret - units);
            box.SetSelLength(units);
        }
        box.SetSelText("");
        return;
    }
    if (keyAscii == key::Return) {
        if (box.MultiLine()) box.SetSelText("\r\n");
        return;
    }
    if (keyAscii < 32) return;
    box.SetSelText(utf8);
}

}  // namespace ui::detail
