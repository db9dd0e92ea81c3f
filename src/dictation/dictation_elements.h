#pragma once
// The named elements of the main window's shared arrays (app/shared_arrays.h) that belong to
// dictation (word dictation, reverse dictation, free spelling, the results page): their
// numbers and accessors, reached as `m.dictationElements.Name()` or
// `dictation::DictationElements::kName`. Also reached from app, dictionary, fillin, fonts,
// layout, presenter. Names and indices are the program's own.
#include "app/shared_arrays.h"

namespace dictation {

class DictationElements : public app::SharedArrays {
public:
    explicit DictationElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // Word dictation's tips and banner texts, the hold timers of its bar.
    static constexpr int kWriteWordRightTipText = 82, kWriteWrongTipText = 87, kWriteWordClickTipText = 88,
                         kWriteCueOrderTipText = 91, kWriteSenDoneText = 72, kBackSenDoneText = 64;  // Label1
    static constexpr int kWriteCueOrderTip = 32, kWriteWordClickTip = 33, kWriteWrongTip = 34;       // Picture7
    static constexpr int kWriteSenDoneBorder = 15, kWriteWordRightBorder = 23, kCueBoxBorder = 17;  // ModeShape
    static constexpr int kWriteWordTickIcon = 23, kWriteSenDoneIcon = 55, kBackSenDoneIcon = 56;   // IconImage
    ui::Label& WriteWordRightTipText() const { return Label1[kWriteWordRightTipText]; }
    ui::Label& WriteWrongTipText() const { return Label1[kWriteWrongTipText]; }
    ui::Label& WriteWordClickTipText() const { return Label1[kWriteWordClickTipText]; }
    ui::Label& WriteCueOrderTipText() const { return Label1[kWriteCueOrderTipText]; }
    ui::Label& WriteSenDoneText() const { return Label1[kWriteSenDoneText]; }
    ui::Label& BackSenDoneText() const { return Label1[kBackSenDoneText]; }
    ui::PictureBox& WriteCueOrderTip() const { return Picture7[kWriteCueOrderTip]; }
    ui::PictureBox& WriteWordClickTip() const { return Picture7[kWriteWordClickTip]; }
    ui::PictureBox& WriteWrongTip() const { return Picture7[kWriteWrongTip]; }
    ui::Image& WriteWordTickIcon() const { return IconImage[kWriteWordTickIcon]; }
    // Reverse dictation's prompts, its word-correct banner and the input box's line and clear icon.
    static constexpr int kBackInputTipLabel = 62, kBackTipLabel = 70, kBackWordRightLabel = 73;  // Label1
    static constexpr int kBackInputLine = 44;                                                   // Picture7
    static constexpr int kBackWordRightBorder = 22, kBackSenDoneBorder = 14;                    // ModeShape
    static constexpr int kBackClearIcon = 13;                                                   // IconImage
    ui::Label& BackInputTipLabel() const { return Label1[kBackInputTipLabel]; }
    ui::Label& BackTipLabel() const { return Label1[kBackTipLabel]; }
    ui::Label& BackWordRightLabel() const { return Label1[kBackWordRightLabel]; }
    ui::PictureBox& BackInputLine() const { return Picture7[kBackInputLine]; }
    ui::Image& BackClearIcon() const { return IconImage[kBackClearIcon]; }
    // Free spelling's result banner, its key line, captions and hint buttons.
    static constexpr int kPenSenRightText = 92, kPenKeyLine = 14;  // Label1
    static constexpr int kPenSenRightBorder = 25;                  // ModeShape
    ui::Label& PenSenRightText() const { return Label1[kPenSenRightText]; }
    static constexpr int kBookResultsPicture = 9;  // Picture7
    static constexpr int kResultsTitle = 33, kBookResultsLabel = 34, kUndoneSentencesCaption = 30,
                         kResultsHint = 31, kDoneSentencesCaption = 32, kDoneLessonsCaption = 36,
                         kUndoneLessonsCaption = 37;  // Label1
    ui::PictureBox& BookResultsPicture() const { return Picture7[kBookResultsPicture]; }
    ui::Label& BookResultsLabel() const { return Label1[kBookResultsLabel]; }
};

}  // namespace dictation
