#pragma once
// The shared arrays' elements of dictation (word dictation, reverse dictation, free spelling,
// the results page). Also reached from app, content, dictionary, fillin, fonts, layout, menus,
// modes, presenter.
#include "app/shared_arrays.h"

namespace dictation {

class DictationElements : public app::SharedArrays {
public:
    explicit DictationElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // --- Word dictation ---
    // Its tips and banner texts, their borders and icons, the tick beside its box.
    static constexpr int kWriteWordRightTipText = 82, kWriteWrongTipText = 87, kWriteWordClickTipText = 88,
                         kWriteCueOrderTipText = 91, kWriteSenDoneText = 72;  // Label1
    static constexpr int kWriteCueOrderTip = 32, kWriteWordClickTip = 33, kWriteWrongTip = 34, kWriteSenDoneTip = 5,
                         kWriteWordRightTip = 38, kWriteSenDonePicture = 35,
                         kWriteWordTickPicture = 37;                            // Picture7
    static constexpr int kWriteSenDoneBorder = 15, kWriteWordRightBorder = 23;  // ModeShape
    static constexpr int kWriteWordTickIcon = 23, kWriteSenDoneIcon = 55;       // IconImage
    ui::Label& WriteWordRightTipText() const { return Label1[kWriteWordRightTipText]; }
    ui::Label& WriteWrongTipText() const { return Label1[kWriteWrongTipText]; }
    ui::Label& WriteWordClickTipText() const { return Label1[kWriteWordClickTipText]; }
    ui::Label& WriteCueOrderTipText() const { return Label1[kWriteCueOrderTipText]; }
    ui::Label& WriteSenDoneText() const { return Label1[kWriteSenDoneText]; }
    ui::PictureBox& WriteCueOrderTip() const { return Picture7[kWriteCueOrderTip]; }
    ui::PictureBox& WriteWordClickTip() const { return Picture7[kWriteWordClickTip]; }
    ui::PictureBox& WriteWrongTip() const { return Picture7[kWriteWrongTip]; }
    ui::PictureBox& WriteSenDoneTip() const { return Picture7[kWriteSenDoneTip]; }
    ui::PictureBox& WriteWordRightTip() const { return Picture7[kWriteWordRightTip]; }
    ui::PictureBox& WriteSenDonePicture() const { return Picture7[kWriteSenDonePicture]; }
    ui::PictureBox& WriteWordTickPicture() const { return Picture7[kWriteWordTickPicture]; }
    ui::Image& WriteWordTickIcon() const { return IconImage[kWriteWordTickIcon]; }
    // The whole-word box and the cover of its Chinese line.
    static constexpr int kWriteWholeWordText = 2;        // Text1
    static constexpr int kWriteChineseCoverLabel = 115;  // Label1
    ui::TextBox& WriteWholeWordText() const { return Text1[kWriteWholeWordText]; }
    ui::Label& WriteChineseCoverLabel() const { return Label1[kWriteChineseCoverLabel]; }

    // --- Reverse dictation ---
    // Its prompts, banners and their borders, the target's marker, the input box's line, clear
    // icon and measure, its Chinese line and cover.
    static constexpr int kBackInputTipLabel = 62, kBackTipLabel = 70, kBackWordRightLabel = 73, kBackSenDoneText = 64,
                         kBackChineseLabel = 116, kBackChineseCoverLabel = 117,
                         kBackInputMeasureLabel = 67;  // Label1
    static constexpr int kBackInputLine = 44, kBackSenDoneTip = 2, kBackInputPicture = 3, kBackWordRightTip = 6,
                         kBackTargetMarker = 24,
                         kBackSenDonePicture = 42;                            // Picture7
    static constexpr int kBackWordRightBorder = 22, kBackSenDoneBorder = 14;  // ModeShape
    static constexpr int kBackClearIcon = 13, kBackSenDoneIcon = 56;          // IconImage
    ui::Label& BackInputTipLabel() const { return Label1[kBackInputTipLabel]; }
    ui::Label& BackTipLabel() const { return Label1[kBackTipLabel]; }
    ui::Label& BackWordRightLabel() const { return Label1[kBackWordRightLabel]; }
    ui::Label& BackSenDoneText() const { return Label1[kBackSenDoneText]; }
    ui::Label& BackChineseLabel() const { return Label1[kBackChineseLabel]; }
    ui::Label& BackChineseCoverLabel() const { return Label1[kBackChineseCoverLabel]; }
    ui::Label& BackInputMeasureLabel() const { return Label1[kBackInputMeasureLabel]; }
    ui::PictureBox& BackInputLine() const { return Picture7[kBackInputLine]; }
    ui::PictureBox& BackSenDoneTip() const { return Picture7[kBackSenDoneTip]; }
    ui::PictureBox& BackInputPicture() const { return Picture7[kBackInputPicture]; }
    ui::PictureBox& BackWordRightTip() const { return Picture7[kBackWordRightTip]; }
    ui::PictureBox& BackTargetMarker() const { return Picture7[kBackTargetMarker]; }
    ui::PictureBox& BackSenDonePicture() const { return Picture7[kBackSenDonePicture]; }
    ui::Image& BackClearIcon() const { return IconImage[kBackClearIcon]; }

    // --- Free spelling ---
    // Its result banner and border, its key line, the panel's edge.
    static constexpr int kPenSenRightText = 92, kPenKeyLine = 14;       // Label1
    static constexpr int kPenSenRightTip = 31, kFreeSpellingEdge = 13;  // Picture7
    static constexpr int kPenSenRightBorder = 25;                       // ModeShape
    ui::Label& PenSenRightText() const { return Label1[kPenSenRightText]; }
    ui::PictureBox& PenSenRightTip() const { return Picture7[kPenSenRightTip]; }

    // --- Test mode and the results page ---
    // The test progress row and its picture, the results page's title, captions and hint.
    static constexpr int kWriteProgressLabel = 27, kResultsTitle = 33, kBookResultsLabel = 34,
                         kUndoneSentencesCaption = 30, kResultsHint = 31, kDoneSentencesCaption = 32,
                         kDoneLessonsCaption = 36, kUndoneLessonsCaption = 37;  // Label1
    static constexpr int kTestProgressPicture = 27, kBookResultsPicture = 9;    // Picture7
    static constexpr int kResultsIcon = 26;                                     // IconImage
    ui::Label& WriteProgressLabel() const { return Label1[kWriteProgressLabel]; }
    ui::Label& BookResultsLabel() const { return Label1[kBookResultsLabel]; }
    ui::PictureBox& TestProgressPicture() const { return Picture7[kTestProgressPicture]; }
    ui::PictureBox& BookResultsPicture() const { return Picture7[kBookResultsPicture]; }
    ui::Image& ResultsIcon() const { return IconImage[kResultsIcon]; }
};

}  // namespace dictation
