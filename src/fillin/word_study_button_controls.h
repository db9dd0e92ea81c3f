#pragma once
// Word-in-sentence study's button row lives with fill-in (fillin/), which runs the word study
// panel; element 3 is sentence study's "标准读音", which reading places in its own row. The main
// window's roster (app/main_controls.cpp) makes the group in its place in the window's order;
// names and indices are the program's own.

#include <algorithm>

#include "layout/designed.h"
#include "ui/button.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace fillin {

class WordStudyButtonControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::ControlArray<ui::Button> VoiceModeCommand{window_, "VoiceModeCommand"};

    // The top of the word buttons' row, in twips at 96 dpi, in this panel and in word
    // fill-in's: above the sentence buttons; a stack of large fonts moves this one lower.
    static constexpr double kWordRowTop = 5350;
    // The room under the row's top in the panels' designed height (7065).
    static constexpr double kWordRowFoot = 7065 - kWordRowTop;

    // The row's top in a panel `panelHeight` twips high: its designed top, raised in a panel
    // lower than designed (a maximised window on a low screen) to keep the designed room
    // under it, so that the row and the panel's foot row stand whole inside the panel.
    static double WordRowTop(double panelHeight, double dpiRatio) {
        return std::min(kWordRowTop * dpiRatio, panelHeight - kWordRowFoot * dpiRatio);
    }

    // The row's template in its panel (layout/designed_layout.cpp applies it right after
    // sentence recall's).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"VoiceModeCommand", 0, "VoiceModePicture", -1, 4275, 5850, 1200, 420, layout::Keep},
    };
    // clang-format on
};

}  // namespace fillin
