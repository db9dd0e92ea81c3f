#pragma once
// The named elements of the main window's shared arrays (app/shared_arrays.h) that belong to
// the study modes (the panels' banners, notices and tips, the clickable labels, the delay
// timers): their numbers and accessors, reached as `m.modesElements.Name()` or
// `modes::ModesElements::kName`. Also reached from app, audio, dictation, dictionary, fillin,
// fonts, layout, menus, practice, presenter, reading, scores. Names and indices are the
// program's own.
#include <array>

#include "app/shared_arrays.h"

namespace modes {

class ModesElements : public app::SharedArrays {
public:
    explicit ModesElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    static constexpr int kOuterTabMark = 18, kInnerTabMark = 27;  // ModeShape
    static constexpr int kTitleIcon = 20;                         // IconImage
    ui::Image& TitleIcon() const { return IconImage[kTitleIcon]; }
    // Banners, notices and tips of the panels (elements of Picture7).
    static constexpr int kCurrentWordRightTip = 0, kBackSenDoneTip = 2, kBackInputPicture = 3,
                         kWriteSenDoneTip = 5, kBackWordRightTip = 6, kRecordWordRightTip = 10,
                         kRecordFirstWordNotice = 19, kVoiceAdjustPicture = 20, kBackTargetMarker = 24,
                         kCueAutoFillTip = 26, kTestProgressPicture = 27, kFirstSenNotice = 29,
                         kPenSenRightTip = 31, kWriteWordRightTip = 38, kPhraseCueTip = 43,
                         kSenTipPicture = 49;
    ui::PictureBox& CurrentWordRightTip() const { return Picture7[kCurrentWordRightTip]; }
    ui::PictureBox& BackSenDoneTip() const { return Picture7[kBackSenDoneTip]; }
    ui::PictureBox& BackInputPicture() const { return Picture7[kBackInputPicture]; }
    ui::PictureBox& WriteSenDoneTip() const { return Picture7[kWriteSenDoneTip]; }
    ui::PictureBox& BackWordRightTip() const { return Picture7[kBackWordRightTip]; }
    ui::PictureBox& RecordWordRightTip() const { return Picture7[kRecordWordRightTip]; }
    ui::PictureBox& RecordFirstWordNotice() const { return Picture7[kRecordFirstWordNotice]; }
    ui::PictureBox& VoiceAdjustPicture() const { return Picture7[kVoiceAdjustPicture]; }
    ui::PictureBox& BackTargetMarker() const { return Picture7[kBackTargetMarker]; }
    ui::PictureBox& CueAutoFillTip() const { return Picture7[kCueAutoFillTip]; }
    ui::PictureBox& TestProgressPicture() const { return Picture7[kTestProgressPicture]; }
    ui::PictureBox& FirstSenNotice() const { return Picture7[kFirstSenNotice]; }
    ui::PictureBox& PenSenRightTip() const { return Picture7[kPenSenRightTip]; }
    ui::PictureBox& WriteWordRightTip() const { return Picture7[kWriteWordRightTip]; }
    ui::PictureBox& PhraseCueTip() const { return Picture7[kPhraseCueTip]; }
    ui::PictureBox& SenTipPicture() const { return Picture7[kSenTipPicture]; }
    ui::Label& SenTipChineseLabel() const { return Label1[kSenTipChinese]; }
    // Word dictation's whole-word box.
    static constexpr int kWriteWholeWordText = 2;  // Text1
    ui::TextBox& WriteWholeWordText() const { return Text1[kWriteWholeWordText]; }
    // The clickable labels (elements of Label1): help links, Chinese lines and their covers,
    // links of tips, the word panel's and word list's labels, the phonetic keypad.
    static constexpr int kMoreHelpLabels[4] = {74, 85, 109, 155};  // word dictation, fill-in, reverse, free spelling
    static constexpr int kChangeEngineText = 93, kChangeEngineLink = 94;
    static constexpr int kSenChineseCoverLabel = 114, kWriteChineseCoverLabel = 115, kBackChineseLabel = 116,
                         kBackChineseCoverLabel = 117, kCurrentWordChineseLabel = 118,
                         kCurrentWordChineseCoverLabel = 119, kOrderChineseLabel = 120,
                         kOrderChineseCoverLabel = 121, kClickChineseCoverLabel = 122;
    static constexpr int kBackToFirstText = 127, kBackToFirstLink = 128;
    static constexpr int kWordListHeadLabel = 134, kRecordWordPronLabel = 143, kRecordWordChineseLabel = 144,
                         kRecordWordSourceLabel = 150, kRecordChineseCoverLabel = 151;
    static constexpr int kWordListResetLink = 166, kWordFormName = 168, kWordFormWord = 169;
    static constexpr int kPronKeyFirst = 209, kPronKeyLast = 218;  // "1" to "9", then "0"
    static constexpr int kChineseCoverColorLabel = 221, kSenTipChinese = 227, kVoiceAdjustBatchLink = 234;
    ui::Label& SenChineseCoverLabel() const { return Label1[kSenChineseCoverLabel]; }
    ui::Label& WriteChineseCoverLabel() const { return Label1[kWriteChineseCoverLabel]; }
    ui::Label& BackChineseLabel() const { return Label1[kBackChineseLabel]; }
    ui::Label& BackChineseCoverLabel() const { return Label1[kBackChineseCoverLabel]; }
    ui::Label& CurrentWordChineseLabel() const { return Label1[kCurrentWordChineseLabel]; }
    ui::Label& CurrentWordChineseCoverLabel() const { return Label1[kCurrentWordChineseCoverLabel]; }
    ui::Label& OrderChineseLabel() const { return Label1[kOrderChineseLabel]; }
    ui::Label& OrderChineseCoverLabel() const { return Label1[kOrderChineseCoverLabel]; }
    ui::Label& ClickChineseCoverLabel() const { return Label1[kClickChineseCoverLabel]; }
    ui::Label& RecordWordChineseLabel() const { return Label1[kRecordWordChineseLabel]; }
    ui::Label& RecordChineseCoverLabel() const { return Label1[kRecordChineseCoverLabel]; }
    ui::Label& ChineseCoverColorLabel() const { return Label1[kChineseCoverColorLabel]; }
    ui::Label& RecordWordSourceLabel() const { return Label1[kRecordWordSourceLabel]; }
    ui::Label& RecordWordPronLabel() const { return Label1[kRecordWordPronLabel]; }
    ui::Label& WordListHeadLabel() const { return Label1[kWordListHeadLabel]; }
    // The seven covers, whose "■" blocks are drawn in the Chinese cover colour.
    std::array<ui::Label*, 7> ChineseCoverLabels() const {
        return {&SenChineseCoverLabel(),         &RecordChineseCoverLabel(), &WriteChineseCoverLabel(),
                &BackChineseCoverLabel(),        &CurrentWordChineseCoverLabel(), &OrderChineseCoverLabel(),
                &ClickChineseCoverLabel()};
    }
};

}  // namespace modes
