#pragma once
// Word dictation's input box lives with dictation (dictation/), which runs the panel, with
// the panel's place in the window's design; the main window's roster
// (app/main_controls.cpp) makes the group in its place in the window's order. Names and
// indices are the program's own.

#include "dictation/dictation_elements.h"
#include "layout/designed.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace dictation {

class WordDictationControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The box the missing word is typed into.
    ui::TextBox& WriteWordText = ui::EnglishOnly(window_.Add<ui::TextBox>("WriteWordText"));

    // The panel's place in the window's design, in two places of the walk
    // (layout/designed_layout.cpp): after the panel's word row
    // (dictation/word_dictation_row_controls.h), the input box; after its Chinese line
    // (dictation/word_dictation_chinese_controls.h), the tip and tick beside the box, the
    // banner under the Chinese line and the word tips where the banner stands.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"WriteWordText", -1, "WriteWordModePicture", -1, 300, 700, 1200, 360, layout::Show},
    };
    static constexpr layout::Designed kTipsDesigned[] = {
        {"Picture7", dictation::DictationElements::kWriteSenDonePicture,
         "WriteWordModePicture", -1, 6000, 700, 1800, 300, layout::Hide},
        {"Picture7", dictation::DictationElements::kWriteWordTickPicture,
         "WriteWordModePicture", -1, 6000, 1100, 300, 300, layout::Hide},
        {"Picture7", dictation::DictationElements::kWriteSenDoneTip,
         "WriteWordModePicture", -1, 315, layout::K, 4000, 600, layout::Hide},  // its top follows the Chinese line
        // The word tips stand where the banner stands; 360 high, so a tip parked 380 above the
        // panel is wholly out of sight.
        {"Picture7", dictation::DictationElements::kWriteWordRightTip,
         "WriteWordModePicture", -1, 315, layout::K, layout::K, 360, layout::Hide},
        {"Picture7", dictation::DictationElements::kWriteWrongTip,
         "WriteWordModePicture", -1, 315, layout::K, layout::K, 360, layout::Hide},
        {"Picture7", dictation::DictationElements::kWriteWordClickTip,
         "WriteWordModePicture", -1, 315, layout::K, layout::K, 360, layout::Hide},
    };
    // clang-format on
};

}  // namespace dictation
