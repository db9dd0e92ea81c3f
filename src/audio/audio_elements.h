#pragma once
// The shared arrays' elements of the audio engines (the caption-less buttons, the voice-timing
// panel, the statistics page's picture). Also reached from app, dictation, layout, modes,
// reading, scores.
#include "app/shared_arrays.h"

namespace audio {

class AudioElements : public app::SharedArrays {
public:
    explicit AudioElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // The faces of the caption-less closing and minimising buttons, as text, and the buttons
    // (Command7), which this subsystem's pop-up buttons answer for every window.
    static constexpr const char* kCloseButtonFace = "×";
    static constexpr const char* kMinimiseButtonFace = "—";
    static constexpr int kVideoWindowCloseCommand = 1, kMiniCloseCommand = 2, kMiniMinCommand = 3,
                         kEngineCloseCommand = 4, kNoteImportCloseCommands[2] = {9, 10}, kNoteImportOpenCommand = 11,
                         kNoteCloseCommand = 12, kVoiceAdjustBatchCommand = 15, kStartMinusCommand = 16,
                         kStartPlusCommand = 17, kEndMinusCommand = 18, kEndPlusCommand = 19,
                         kVoiceAdjustApplyCommand = 20, kVoiceAdjustSaveCommand = 21, kVoiceAdjustCloseCommand = 22,
                         kEndHereCommand = 23, kBackLessonCommand = 24, kNextLessonCommand = 25,
                         kStatCloseCommands[2] = {26, 27}, kScoreRuleCommand = 28;  // Command7
    // The voice-timing panel: its picture, its labels and batch link (Label1), its shift box (Text1).
    static constexpr int kVoiceAdjustPicture = 20;  // Picture7
    static constexpr int kEndPointLabel = 123, kStartPointLabel = 124, kVoiceAdjustTitleLabel = 125,
                         kBatchRowLabel = 232, kBatchUnitLabel = 233, kVoiceAdjustBatchLink = 234;
    static constexpr int kBatchShiftText = 7;
    ui::PictureBox& VoiceAdjustPicture() const { return Picture7[kVoiceAdjustPicture]; }
    ui::Label& StartPointLabel() const { return Label1[kStartPointLabel]; }
    ui::Label& EndPointLabel() const { return Label1[kEndPointLabel]; }
    ui::TextBox& BatchShiftText() const { return Text1[kBatchShiftText]; }
};

}  // namespace audio
