#pragma once
// The main window's controls. This core holds the arrays shared by every subsystem
// (Label1, IconImage, Text1, Picture7), the numbers of their elements and the named
// accessors on them; every other control lives in the group of the panel or window that
// owns it: <folder>/*_controls.h when one subsystem alone uses it, else app/controls/. The
// roster main_controls.cpp makes the groups in the window's creation order, right after
// these arrays; names and indices are the program's own. Element 0 of each array is its
// template (see ui/control_array.h).
//
// Add a control with a one-line member of its group, e.g.
//   ui::ControlArray<ui::Label> BasicLabel{window_, "BasicLabel"};
//   ui::Label& SenCountLabel = window_.Add<ui::Label>("SenCountLabel");
#include <array>
#include <memory>

// Every kind of control, as before the split, so that files which name a control type
// through the window keep finding it.
#include "ui/button.h"
#include "ui/choice.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/lists.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"
#include "ui/shapes.h"
#include "ui/text_box.h"
#include "ui/timer.h"
#include "ui/tree_view.h"

// The groups of the window's controls, declared from the one roster.
#define TAVRILO_GROUP(Namespace, Type, member) \
    namespace Namespace {                      \
    class Type;                                \
    }
#include "app/control_groups.def"
#undef TAVRILO_GROUP

namespace app {

class MainControls : public ui::Form {
public:
    explicit MainControls(ui::Environment& env);
    ~MainControls() override;

    // --- Arrays shared by several subsystems; each loads the elements it owns ---
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
    ui::ControlArray<ui::PictureBox> Picture7{*this, "Picture7"};

    // --- Course content ---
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

    // --- Word dictionary ---
    // Elements of the shared arrays that belong to the word panel.
    static constexpr int kPronOpenLabel = 89, kPronCloseLabel = 90;  // Label1: "[" and "]"
    static constexpr int kPhraseWordLabels[3] = {153, 158, 161};     // Label1
    static constexpr int kPhrasePronLabels[3] = {156, 159, 162};     // Label1
    static constexpr int kPhraseChineseLabels[3] = {157, 160, 163};  // Label1
    static constexpr int kWordMoreIcon = 25;                         // IconImage
    static constexpr int kWordSoundIcons[3] = {34, 35, 36};          // IconImage
    static constexpr int kWordPronEditText = 4, kWordEditText = 5, kWordChineseEditText = 6;  // Text1
    static constexpr int kPronKeypadPicture = 48;                    // Picture7
    static constexpr int kWordFormLinkPicture = 47;                  // Picture7: the inflection line
    static constexpr int kWordFormClose = 170;                       // Label1: its "）"
    static constexpr int kWordPictureShape = 2;                      // ModeShape: the panel's frame
    ui::Label& PronOpenLabel() const { return Label1[kPronOpenLabel]; }
    ui::Label& PronCloseLabel() const { return Label1[kPronCloseLabel]; }
    ui::Image& WordMoreIcon() const { return IconImage[kWordMoreIcon]; }
    ui::TextBox& WordPronEditText() const { return Text1[kWordPronEditText]; }
    ui::TextBox& WordEditText() const { return Text1[kWordEditText]; }
    ui::TextBox& WordChineseEditText() const { return Text1[kWordChineseEditText]; }
    ui::PictureBox& PronKeypadPicture() const { return Picture7[kPronKeypadPicture]; }

    // --- Audio engines ---
    // The faces of the caption-less closing and minimising buttons, as text.
    static constexpr const char* kCloseButtonFace = "×";
    static constexpr const char* kMinimiseButtonFace = "—";
    static constexpr int kVideoWindowCloseCommand = 1, kMiniCloseCommand = 2, kMiniMinCommand = 3,
                         kEngineCloseCommand = 4, kNoteImportCloseCommands[2] = {9, 10},
                         kNoteImportOpenCommand = 11, kNoteCloseCommand = 12, kVoiceAdjustBatchCommand = 15,
                         kStartMinusCommand = 16, kStartPlusCommand = 17, kEndMinusCommand = 18,
                         kEndPlusCommand = 19, kVoiceAdjustApplyCommand = 20, kVoiceAdjustSaveCommand = 21,
                         kVoiceAdjustCloseCommand = 22, kEndHereCommand = 23, kBackLessonCommand = 24,
                         kNextLessonCommand = 25, kStatCloseCommands[2] = {26, 27}, kScoreRuleCommand = 28;
    // The voice-timing panel's labels (Label1) and its shift box (Text1).
    static constexpr int kEndPointLabel = 123, kStartPointLabel = 124, kVoiceAdjustTitleLabel = 125,
                         kBatchRowLabel = 232, kBatchUnitLabel = 233;
    static constexpr int kBatchShiftText = 7;
    ui::Label& StartPointLabel() const { return Label1[kStartPointLabel]; }
    ui::Label& EndPointLabel() const { return Label1[kEndPointLabel]; }
    ui::TextBox& BatchShiftText() const { return Text1[kBatchShiftText]; }
    // The statistics page, whose buttons are among them (Picture7).
    static constexpr int kStatPicture = 46;
    ui::PictureBox& StatPicture() const { return Picture7[kStatPicture]; }

    // --- Sentence presenter ---
    // Hidden labels in the sentence fonts: their Height is one line of English or Chinese.
    static constexpr int kSenEnglishMeasureLabel = 57, kSenChineseMeasureLabel = 53;  // Label1
    // Elements of the shared arrays that belong to the presenter.
    static constexpr int kWriteSenDonePicture = 35, kBackSenDonePicture = 42;  // Picture7
    static constexpr int kKeySenIcon = 28;                                     // IconImage
    static constexpr int kEnglishCoverColorLabel = 220;                        // Label1
    ui::PictureBox& WriteSenDonePicture() const { return Picture7[kWriteSenDonePicture]; }
    ui::PictureBox& BackSenDonePicture() const { return Picture7[kBackSenDonePicture]; }
    ui::Image& KeySenIcon() const { return IconImage[kKeySenIcon]; }
    ui::Label& EnglishCoverColorLabel() const { return Label1[kEnglishCoverColorLabel]; }

    // --- Study modes ---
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
    // The delay timers, one fixed role each (the roles and intervals: modes/delay_timers.h).
    static constexpr int kWriteCueTimer = 0, kClickRestTimer = 1, kBackResetTimer = 2, kBackShowTimer = 3,
                         kFirstNoticeTimer = 4, kVideoPlaceTimer = 5, kWordSoundTimer = 6, kTipHideTimer = 7,
                         kWriteNextSenTimer = 8, kWriteWordResetTimer = 9, kReadWordTimer = 10,
                         kRecordWordTimer = 11, kRecordSenTimer = 12, kWordReadIconTimer = 13,
                         kWordHoverReadTimer = 14, kPenNextRepeatTimer = 15, kPenBackRepeatTimer = 16,
                         kPenNextHoldTimer = 17, kPenBackHoldTimer = 18, kStudyClockTimer = 20,
                         kSpokenClockTimer = 21, kVideoSetupTimer = 22, kFullScreenTimer = 23,
                         kDelayTimerCount = 26;

    // --- Reading modes ---
    static constexpr int kMiniTitleLabel = 77;  // Label1
    ui::Label& MiniTitleLabel() const { return Label1[kMiniTitleLabel]; }

    // --- What the saved settings reach besides the above: fonts, colours, show states ---
    // The word list's header: column heads, the line under it, the column lines (140 the
    // right edge).
    static constexpr int kWordListWordHead = 130, kWordListPronHead = 132, kWordListChineseHead = 133,
                         kWordListSetHead = 141, kWordListHeadLine = 135, kWordListFirstColumnLine = 136,
                         kWordListRightLine = 140;  // Label1
    // Hidden labels that size themselves to their caption in the font of what they measure,
    // word-in-sentence study's current word and phonetic, and the fixed-face video tip.
    static constexpr int kSubtitleMeasureLabel = 55, kVideoSenTipLabel = 56, kInputMeasureLabel = 59,
                         kMinInputWidthLabel = 60, kBackInputMeasureLabel = 67, kMiniEnglishMeasureLabel = 75,
                         kMiniChineseMeasureLabel = 76, kRecordCurrentWordLabel = 142,
                         kWordListMeasureLabel = 152;  // Label1
    ui::Label& SubtitleMeasureLabel() const { return Label1[kSubtitleMeasureLabel]; }
    ui::Label& VideoSenTipLabel() const { return Label1[kVideoSenTipLabel]; }
    ui::Label& InputMeasureLabel() const { return Label1[kInputMeasureLabel]; }
    ui::Label& MinInputWidthLabel() const { return Label1[kMinInputWidthLabel]; }  // "A": the narrowest box
    ui::Label& BackInputMeasureLabel() const { return Label1[kBackInputMeasureLabel]; }
    ui::Label& MiniEnglishMeasureLabel() const { return Label1[kMiniEnglishMeasureLabel]; }
    ui::Label& MiniChineseMeasureLabel() const { return Label1[kMiniChineseMeasureLabel]; }
    ui::Label& RecordCurrentWordLabel() const { return Label1[kRecordCurrentWordLabel]; }
    ui::Label& RecordWordPronLabel() const { return Label1[kRecordWordPronLabel]; }
    ui::Label& WordListMeasureLabel() const { return Label1[kWordListMeasureLabel]; }
    // The word list's header bar and its reset button, word dictation's tick beside its box.
    ui::Label& WordListHeadLabel() const { return Label1[kWordListHeadLabel]; }
    static constexpr int kWriteWordTickPicture = 37, kWordListResetPicture = 45;  // Picture7
    ui::PictureBox& WriteWordTickPicture() const { return Picture7[kWriteWordTickPicture]; }
    ui::PictureBox& WordListResetPicture() const { return Picture7[kWordListResetPicture]; }
    // The bordered backgrounds of the mode panels, which take the page colour.
    static constexpr int kModePanelShapes[8] = {3, 4, 5, 7, 13, 0, 10, 8};  // ModeShape
    // The icon over the current tab.
    static constexpr int kTabMarkerIcon = 16;  // IconImage
    ui::Image& TabMarkerIcon() const { return IconImage[kTabMarkerIcon]; }
    // The seven covers, whose "■" blocks are drawn in the Chinese cover colour.
    std::array<ui::Label*, 7> ChineseCoverLabels() const {
        return {&SenChineseCoverLabel(),         &RecordChineseCoverLabel(), &WriteChineseCoverLabel(),
                &BackChineseCoverLabel(),        &CurrentWordChineseCoverLabel(), &OrderChineseCoverLabel(),
                &ClickChineseCoverLabel()};
    }

    // --- Dictation ---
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

    // --- Window layout ---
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

    // --- Scores and statistics ---
    static constexpr int kStarTip = 21;          // Picture7
    static constexpr int kStarTipLabel = 225;    // Label1
    static constexpr int kFirstStarIcon = 39, kLastStarIcon = 53;  // IconImage
    ui::PictureBox& StarTip() const { return Picture7[kStarTip]; }
    ui::Label& StarTipLabel() const { return Label1[kStarTipLabel]; }

    // --- Word fill-in and hints ---
    static constexpr int kFillInFirstWordSubstitute = 3, kRecordFirstWordSubstitute = 4;  // Command7
    // Word fill-in's result banner: its text and its border.
    static constexpr int kCurrentWordRightText = 46;    // Label1
    static constexpr int kCurrentWordRightBorder = 11;  // ModeShape
    ui::Label& CurrentWordRightText() const { return Label1[kCurrentWordRightText]; }
    // Word-in-sentence study: the word's source, its speaker and help icons, the copy box's
    // underline and end mark, the word-correct banner's text.
    static constexpr int kRecordCopyLine = 40;                                            // Picture7
    static constexpr int kRecordCopyEndIcon = 32;                                         // IconImage
    static constexpr int kRecordWordRightText = 148;                                      // Label1
    ui::Label& RecordWordSourceLabel() const { return Label1[kRecordWordSourceLabel]; }
    ui::Label& RecordWordRightText() const { return Label1[kRecordWordRightText]; }
    ui::Image& RecordReadIcon() const { return IconImage[kRecordReadIcon]; }
    ui::Image& WordHelpIcon() const { return IconImage[kWordHelpIcon]; }
    ui::Image& RecordCopyEndIcon() const { return IconImage[kRecordCopyEndIcon]; }
    ui::PictureBox& RecordCopyLine() const { return Picture7[kRecordCopyLine]; }
    static constexpr int kRecordWordRightBorder = 26;                                     // ModeShape

private:
    // Built after the shared arrays above, in the order of the references below.
    struct Groups;
    std::unique_ptr<Groups> groups_;

public:
    // The groups, in creation order (app/control_groups.def).
#define TAVRILO_GROUP(Namespace, Type, member) Namespace::Type& member;
#include "app/control_groups.def"
#undef TAVRILO_GROUP
};

}  // namespace app
