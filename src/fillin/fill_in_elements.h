#pragma once
// The shared arrays' elements of word fill-in and hints. Also reached from app, audio,
// content, dictation, dictionary, fonts, layout, menus, modes, practice, presenter.
#include "app/shared_arrays.h"
#include "layout/layout_elements.h"

namespace fillin {

class FillInElements : public app::SharedArrays {
public:
    explicit FillInElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // The buttons standing in for the first word, in fill-in and in word-in-sentence study.
    static constexpr int kFillInFirstWordSubstitute = 3, kRecordFirstWordSubstitute = 4;  // Command7

    // --- Word fill-in ---
    // Its result banner (text, tip and border), its wait picture, the current word's position,
    // Chinese line and cover.
    static constexpr int kCurrentWordRightText = 46, kCurrentWordPosLabel = 49, kCurrentWordChineseLabel = 118,
                         kCurrentWordChineseCoverLabel = 119;                     // Label1
    static constexpr int kCurrentWordRightTip = 0, kCurrentWordWaitPicture = 14;  // Picture7
    static constexpr int kCurrentWordRightBorder = 11;                            // ModeShape
    ui::Label& CurrentWordRightText() const { return Label1[kCurrentWordRightText]; }
    ui::Label& CurrentWordPosLabel() const { return Label1[kCurrentWordPosLabel]; }
    ui::Label& CurrentWordChineseLabel() const { return Label1[kCurrentWordChineseLabel]; }
    ui::Label& CurrentWordChineseCoverLabel() const { return Label1[kCurrentWordChineseCoverLabel]; }
    ui::PictureBox& CurrentWordRightTip() const { return Picture7[kCurrentWordRightTip]; }
    ui::PictureBox& CurrentWordWaitPicture() const { return Picture7[kCurrentWordWaitPicture]; }

    // --- Hints ---
    // The hint box's border, the automatic fill's and the phrase's tips.
    static constexpr int kCueBoxBorder = 17;                        // ModeShape
    static constexpr int kCueAutoFillTip = 26, kPhraseCueTip = 43;  // Picture7
    ui::PictureBox& CueAutoFillTip() const { return Picture7[kCueAutoFillTip]; }
    ui::PictureBox& PhraseCueTip() const { return Picture7[kPhraseCueTip]; }

    // --- Word-in-sentence study ---
    // The word's heads, position, source, phonetic, Chinese line and its cover, the measure of
    // the current word, the word-correct banner (text, tip, border), the first-word notice.
    static constexpr int kRecordWordHead = 11, kRecordCopyHead = 146, kRecordWordPosLabel = 147,
                         kRecordWordSourceLabel = 150, kRecordWordPronLabel = 143, kRecordWordChineseLabel = 144,
                         kRecordChineseCoverLabel = 151, kRecordCurrentWordLabel = 142,
                         kRecordWordRightText = 148;                             // Label1
    static constexpr int kRecordWordRightTip = 10, kRecordFirstWordNotice = 19;  // Picture7
    static constexpr int kRecordWordRightBorder = 26;                            // ModeShape
    ui::Label& RecordWordPosLabel() const { return Label1[kRecordWordPosLabel]; }
    ui::Label& RecordWordSourceLabel() const { return Label1[kRecordWordSourceLabel]; }
    ui::Label& RecordWordPronLabel() const { return Label1[kRecordWordPronLabel]; }
    ui::Label& RecordWordChineseLabel() const { return Label1[kRecordWordChineseLabel]; }
    ui::Label& RecordChineseCoverLabel() const { return Label1[kRecordChineseCoverLabel]; }
    ui::Label& RecordCurrentWordLabel() const { return Label1[kRecordCurrentWordLabel]; }
    ui::Label& RecordWordRightText() const { return Label1[kRecordWordRightText]; }
    ui::PictureBox& RecordWordRightTip() const { return Picture7[kRecordWordRightTip]; }
    ui::PictureBox& RecordFirstWordNotice() const { return Picture7[kRecordFirstWordNotice]; }
    // Its speaker and help icons, the copy box, its underline and end mark.
    static constexpr int kRecordReadIcon = 33, kWordHelpIcon = 2, kRecordCopyEndIcon = 32;  // IconImage
    static constexpr int kRecordCopyText = 3;                                               // Text1
    static constexpr int kRecordCopyLine = 40;                                              // Picture7
    ui::Image& RecordReadIcon() const { return IconImage[kRecordReadIcon]; }
    ui::Image& WordHelpIcon() const { return IconImage[kWordHelpIcon]; }
    ui::Image& RecordCopyEndIcon() const { return IconImage[kRecordCopyEndIcon]; }
    ui::TextBox& RecordCopyText() const { return Text1[kRecordCopyText]; }
    ui::PictureBox& RecordCopyLine() const { return Picture7[kRecordCopyLine]; }
};

}  // namespace fillin
