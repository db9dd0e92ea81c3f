#pragma once
// Word-in-sentence study's copy-typing area lives with fill-in (fillin/), which runs the word
// study panel. The main window's roster (app/main_controls.cpp) makes the group in its place
// in the window's order; names and indices are the program's own.

#include "fillin/fill_in_elements.h"
#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace fillin {

class WordStudyCopyControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::PictureBox& RecordCopyPicture = window_.Add<ui::PictureBox>("RecordCopyPicture");

    // The area's place in the window's design: the box, its head and the word-correct banner
    // with its text and border (layout/designed_layout.cpp applies it after the Chinese
    // line's, fillin/word_study_chinese_controls.h).
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"RecordCopyPicture", -1, "VoiceModePicture", -1, 315, 2300, 8300, 1200, layout::Show},
        {"Text1", fillin::FillInElements::kRecordCopyText, "RecordCopyPicture", -1, 60, 60, 8180, 1080, layout::Show},
        {"Label1", fillin::FillInElements::kRecordCopyHead,
         "RecordCopyPicture", -1, 60, 150, layout::K, layout::K, layout::Show},
        {"Picture7", fillin::FillInElements::kRecordWordRightTip,
         "RecordCopyPicture", -1, layout::K, 60, 4000, 420, layout::Hide},  // beside the copied word
        {"Label1", fillin::FillInElements::kRecordWordRightText,
         "Picture7", fillin::FillInElements::kRecordWordRightTip, 90, 90, layout::K, layout::K, layout::Show},
        {"ModeShape", fillin::FillInElements::kRecordWordRightBorder,
         "Picture7", fillin::FillInElements::kRecordWordRightTip, 0, 0, 4000, 420, layout::Show},
    };
    // clang-format on
};

}  // namespace fillin
