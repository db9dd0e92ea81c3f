#pragma once
// The test progress row of dictation's test mode lives with dictation (dictation/), which
// owns the row; the main window's roster (app/main_controls.cpp) makes the group in its
// place in the window's order. Names and indices are the program's own.
// The test progress row's bar (its label and icon are elements of the shared arrays).

#include "dictation/dictation_elements.h"
#include "layout/designed.h"
#include "ui/containers.h"
#include "ui/control_group.h"
#include "ui/form.h"

namespace dictation {

class TestProgressControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    ui::PictureBox& ProgressPicture = window_.Add<ui::PictureBox>("ProgressPicture");
    ui::PictureBox& WidthPicture = window_.Add<ui::PictureBox>("WidthPicture");

    // The row's place in the window's design (layout/designed_layout.cpp applies it after
    // the video panel's): the panel against the window, "完成：" and the count, the bar's
    // frame, the bar and its moving part, the results icon. "完成：" keeps a gap from the
    // row's left border and ends where the count begins, as wide as its text, so the row
    // keeps its width and the links left of it keep their places.
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"Picture7", dictation::DictationElements::kTestProgressPicture,
         nullptr, -1, 8850, 8295, 3165, 405, layout::Show},
        {"Label1", 26, "Picture7", dictation::DictationElements::kTestProgressPicture, 60, 90, 540, 240, layout::Show},
        {"Label1", dictation::DictationElements::kWriteProgressLabel,
         "Picture7", dictation::DictationElements::kTestProgressPicture, 600, 90, 600, 240, layout::Show},
        {"ProgressImage", -1,
         "Picture7", dictation::DictationElements::kTestProgressPicture, 1350, 75, 1125, 210, layout::Show},
        {"ProgressPicture", -1,
         "Picture7", dictation::DictationElements::kTestProgressPicture, 1380, 105, 1080, 135, layout::Show},
        {"WidthPicture", -1, "ProgressPicture", -1, -1080, 0, 1080, 135, layout::Show},
        {"IconImage", dictation::DictationElements::kResultsIcon,
         "Picture7", dictation::DictationElements::kTestProgressPicture, 2760, 75, 240, 240, layout::Show},
    };
    // clang-format on
};

}  // namespace dictation
