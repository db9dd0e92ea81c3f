#pragma once
// The mini player's strip and words live with the reading modes (reading/), which run the
// mini player; the fonts reach its words too. The main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order. Names and
// indices are the program's own.
// The mini player's strip: the grip along its top (its title is an element of Label1).

#include "layout/designed.h"
#include "reading/reading_elements.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace reading {

class MiniStripControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The mini player's strip: the grip along its top and the program's name on it.
    ui::Image& Image15 = window_.Add<ui::Image>("Image15");
    // The mini player's words (element 0 carries its English font).
    ui::ControlArray<ui::Label> MiniEnglishTextLabel{window_, "MiniEnglishTextLabel"};

    // The strip's place in the window's design: grip, menu icon, title, minimise and close,
    // the word template (layout/designed_layout.cpp applies it right after the panels
    // themselves; the Chinese line's follows, reading/mini_chinese_controls.h).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"Image15", -1, "MiniModePicture", -1, 0, 0, 2580, 360, layout::Show},
        {"IconImage", reading::ReadingElements::kMiniMenuIcon, "MiniModePicture", -1, 30, 60, 240, 240, layout::Show},
        {"Label1", reading::ReadingElements::kMiniTitleLabel, "MiniModePicture", -1, 345, 105, 1365, 180, layout::Show},
        {"Command12", 3, "MiniModePicture", -1, 1905, 0, 465, 315, layout::Show},
        {"Command12", 2, "MiniModePicture", -1, 2370, 0, 645, 315, layout::Show},
        {"MiniEnglishTextLabel", 0, "MiniModePicture", -1, layout::K, 405, layout::K, layout::K, layout::Hide},
    };
    // clang-format on
};

}  // namespace reading
