#pragma once
// The four control arrays of the main window that every subsystem shares (Label1, IconImage,
// Text1, Picture7), by reference. The main window owns and makes them, before any group. Each
// subsystem's named elements of them, the numbers and accessors of the elements it owns, are a
// class on this in its folder (<folder>/*_elements.h), reached as `m.dictationElements.Name()`
// or `dictation::DictationElements::kName`; names and indices are the program's own.
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/label.h"
#include "ui/text_box.h"

namespace app {

struct SharedArrays {
    ui::ControlArray<ui::Label>& Label1;
    ui::ControlArray<ui::Image>& IconImage;
    ui::ControlArray<ui::TextBox>& Text1;
    ui::ControlArray<ui::PictureBox>& Picture7;
};

}  // namespace app
