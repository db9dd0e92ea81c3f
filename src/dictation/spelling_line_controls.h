#pragma once
// Free spelling's sentence, Chinese line and typing row live with dictation (dictation/),
// which runs the free spelling panel; the presenter and the fonts also reach them. The main
// window's roster (app/main_controls.cpp) makes the group in its place in the window's order;
// names and indices are the program's own.

#include "layout/designed.h"
#include "layout/layout_elements.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/rich_text_box.h"

namespace dictation {

class SpellingLineControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The sentence and the box it is shown in, the Chinese line and its check, the input box's
    // captions.
    ui::Label& WriteSenEnglishLabel = window_.Add<ui::Label>("WriteSenEnglishLabel");
    ui::RichTextBox& RichTextBox2 = window_.Add<ui::RichTextBox>("RichTextBox2");
    ui::Label& WriteSenChineseLabel = window_.Add<ui::Label>("WriteSenChineseLabel");
    ui::Image& ChineseCheckImage = window_.Add<ui::Image>("ChineseCheckImage");
    ui::Label& PenInputHead = window_.Add<ui::Label>("PenInputHead");
    ui::Label& PenInputMark = window_.Add<ui::Label>("PenInputMark");  // "A:"

    // Their place in the window's design: the sentence and its box, the Chinese caption, check
    // and line, the input box's captions (layout/designed_layout.cpp applies it after the
    // English check).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"WriteSenEnglishLabel", -1, "WriteModePicture", -1, 915, 640, 7500, 360, layout::Show},
        {"RichTextBox2", -1, "WriteModePicture", -1, 915, 640, 7500, 360, layout::Keep},
        {"Label1", layout::LayoutElements::kChineseHead,
         "WriteModePicture", -1, 360, 1300, layout::K, layout::K, layout::Show},
        {"ChineseCheckImage", -1, "WriteModePicture", -1, 105, 1300, 240, 240, layout::Show},
        {"WriteSenChineseLabel", -1, "WriteModePicture", -1, 915, 1300, 7500, 360, layout::Show},
        // "拼写：" and "A:" beside the input box; PenInputHead and PenInputMark are their
        // other names in the design and stay hidden.
        {"Label1", 5, "WriteModePicture", -1, 360, 2000, layout::K, layout::K, layout::Show},
        {"Label1", 6, "WriteModePicture", -1, 105, 1985, layout::K, layout::K, layout::Show},
        {"PenInputHead", -1, "WriteModePicture", -1, 360, 2000, 600, 240, layout::Hide},
        {"PenInputMark", -1, "WriteModePicture", -1, 105, 1985, 240, 240, layout::Hide},
    };
    // clang-format on
};

}  // namespace dictation
