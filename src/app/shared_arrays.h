#pragma once
// The four control arrays of the main window that every subsystem shares (Label1, IconImage,
// Text1, Picture7), by reference. The main window owns and makes them, before any group; each
// subsystem's named elements of them (<folder>/*_elements.h) read them through this.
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
