#pragma once
// The shared arrays' elements of course content (the test progress row, the lesson tips, the
// note pop-up). Also reached from audio, dictation, fillin, layout, modes, practice,
// presenter, reading, video.
#include "app/shared_arrays.h"

namespace content {

class ContentElements : public app::SharedArrays {
public:
    explicit ContentElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // The tips of the lesson's end: the next lesson's, the all-right click's and back to the
    // first sentence.
    static constexpr int kNextLessonTipLabel = 131;  // Label1
    static constexpr int kNextLessonTip = 15, kAllRightClickTip = 16,
                         kBackToFirstTip = 17;  // Picture7
    ui::Label& NextLessonTipLabel() const { return Label1[kNextLessonTipLabel]; }
    ui::PictureBox& NextLessonTip() const { return Picture7[kNextLessonTip]; }
    ui::PictureBox& AllRightClickTip() const { return Picture7[kAllRightClickTip]; }
    ui::PictureBox& BackToFirstTip() const { return Picture7[kBackToFirstTip]; }
    // The note pop-up "注释" and the notebook import notice.
    static constexpr int kNotePicture = 22, kNoteImportTip = 23;  // Picture7
    ui::PictureBox& NotePicture() const { return Picture7[kNotePicture]; }
    ui::PictureBox& NoteImportTip() const { return Picture7[kNoteImportTip]; }
};

}  // namespace content
