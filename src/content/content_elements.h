#pragma once
// The named elements of the main window's shared arrays (app/shared_arrays.h) that belong to
// course content (the test progress row, the lesson tips, the note pop-up): their numbers and
// accessors, reached as `m.contentElements.Name()` or `content::ContentElements::kName`. Also
// reached from app, audio, dictation, dictionary, fillin, fonts, layout, menus, modes,
// practice, presenter, reading, video. Names and indices are the program's own.
#include "app/shared_arrays.h"

namespace content {

class ContentElements : public app::SharedArrays {
public:
    explicit ContentElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // The in-memory lesson: element i of each sentence array is sentence i.
    // Test progress row.
    static constexpr int kWriteProgressLabel = 27;  // Label1
    static constexpr int kResultsIcon = 26;         // IconImage
    ui::Label& WriteProgressLabel() const { return Label1[kWriteProgressLabel]; }
    ui::Image& ResultsIcon() const { return IconImage[kResultsIcon]; }
    // Elements of the shared arrays that belong to course content.
    static constexpr int kNextLessonTipLabel = 131;                            // Label1
    static constexpr int kCurrentWordWaitPicture = 14, kNextLessonTip = 15;    // Picture7
    static constexpr int kAllRightClickTip = 16, kBackToFirstTip = 17;         // Picture7
    static constexpr int kRecordCopyText = 3;                                  // Text1
    ui::Label& NextLessonTipLabel() const { return Label1[kNextLessonTipLabel]; }
    ui::PictureBox& CurrentWordWaitPicture() const { return Picture7[kCurrentWordWaitPicture]; }
    ui::PictureBox& NextLessonTip() const { return Picture7[kNextLessonTip]; }
    ui::PictureBox& AllRightClickTip() const { return Picture7[kAllRightClickTip]; }
    ui::PictureBox& BackToFirstTip() const { return Picture7[kBackToFirstTip]; }
    ui::TextBox& RecordCopyText() const { return Text1[kRecordCopyText]; }
    // The note pop-up "注释" and the notebook import notice.
    static constexpr int kNotePicture = 22, kNoteImportTip = 23;  // Picture7
    ui::PictureBox& NotePicture() const { return Picture7[kNotePicture]; }
    ui::PictureBox& NoteImportTip() const { return Picture7[kNoteImportTip]; }
};

}  // namespace content
