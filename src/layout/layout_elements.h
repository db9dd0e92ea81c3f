#pragma once
// The named elements of the main window's shared arrays (app/shared_arrays.h) that belong to
// the window layout: their numbers and accessors, reached as `m.layoutElements.Name()` or
// `layout::LayoutElements::kName`. Also reached from dictionary, fillin, practice, presenter,
// video. Names and indices are the program's own.
#include "app/shared_arrays.h"

namespace layout {

class LayoutElements : public app::SharedArrays {
public:
    explicit LayoutElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    static constexpr int kOptionPicture = 7, kFreeSpellingEdge = 13, kSubtitleTip = 18, kVideoSenTipPicture = 36;  // Picture7
    static constexpr int kWordHelpIcon = 2, kAllWordIdleBarIcon = 9, kAllWordIdleDownIcon = 10,
                         kIdleDownIcon = 11, kIdleBarIcon = 12, kMiniMenuIcon = 17, kVolumeIcon = 18,
                         kRecordReadIcon = 33;  // IconImage
    static constexpr int kEnglishHead = 3, kChineseHead = 4, kTextModeTipLabel = 8, kRecordWordHead = 11, kRecordCopyHead = 146,
                         kCurrentWordPosLabel = 49, kVideoAreaLine = 50, kVideoPaneFrameLabel = 51, kOrderSlotMarker = 68,
                         kVideoPaneEdgeLabel = 112, kWordListEdgeLabel = 140,
                         kRecordWordPosLabel = 147;  // Label1
    // The one-line key help at the foot of each exercise panel and its icon, panel by panel:
    // sentence study, recall, free spelling, word dictation, fill-in, ordering, reverse
    // dictation (the icons end with translation practice's).
    static constexpr int kHelpRowLabels[7] = {38, 41, 14, 42, 48, 65, 70};  // Label1
    static constexpr int kHelpRowIcons[8] = {1, 0, 5, 3, 6, 8, 15, 4};      // IconImage
    ui::PictureBox& OptionPicture() const { return Picture7[kOptionPicture]; }
    ui::PictureBox& SubtitleTip() const { return Picture7[kSubtitleTip]; }
    ui::PictureBox& VideoSenTipPicture() const { return Picture7[kVideoSenTipPicture]; }
    ui::Label& VideoPaneFrameLabel() const { return Label1[kVideoPaneFrameLabel]; }
    ui::Label& VideoPaneEdgeLabel() const { return Label1[kVideoPaneEdgeLabel]; }
    ui::Label& TextModeTipLabel() const { return Label1[kTextModeTipLabel]; }
    ui::Label& CurrentWordPosLabel() const { return Label1[kCurrentWordPosLabel]; }
    ui::Label& RecordWordPosLabel() const { return Label1[kRecordWordPosLabel]; }
    ui::Label& OrderSlotMarker() const { return Label1[kOrderSlotMarker]; }
};

}  // namespace layout
