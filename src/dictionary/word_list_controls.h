#pragma once
// The full text's word list lives with the dictionary (dictionary/), which builds and
// places it; the main window's roster (app/main_controls.cpp) makes the group in its place
// in the window's order. Names and indices are the program's own.

#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace dictionary {

class WordListControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The word list of the full text: its frame and the settings icon of its template row.
    ui::PictureBox& WordListPicture = window_.Add<ui::PictureBox>("WordListPicture");
    ui::ControlArray<ui::Image> WordAddImage{window_, "WordAddImage"};

    // The list's place in the window's design (layout/designed_layout.cpp applies it after
    // the full-text page's scroll bar): under the text, hidden until the list is built.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"WordListPicture", -1, "AllWordMainPicture", -1, 0, 6000, 8565, 360, layout::Hide},
    };
    // clang-format on
};

}  // namespace dictionary
