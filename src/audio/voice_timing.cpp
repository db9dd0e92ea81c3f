// The voice-timing panel "语音调整": the current sentence's start and end stepped, typed or
// taken from the player, saved into its record (and the lesson file) at once, and the
// batch shift of every time from the current sentence to the last.
#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/popup_buttons.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/panel_design.h"
#include "audio/audio.h"
#include "audio/audio_elements.h"
#include "audio/voice_timing_box_controls.h"
#include "audio/voice_timing_rules.h"
#include "base/number.h"
#include "content/face.h"
#include "modes/face.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "scores/scores_elements.h"
#include "ui/guarded.h"

namespace audio {
namespace {

using M = app::MainControls;
constexpr double kStep = 0.1;
constexpr double kPanelWidth = 5940, kPanelHeight = 1890;

// Where each control of the panel stands (design twips): the two time rows under the title
// strip, each a caption, its box and its -/+ pair, with the actions at the right; the batch
// row below the panel's closed height, uncovered by "批量调节>>". A row is as tall as a line
// of the boxes' font with the boxes' frame round it; the captions stand on the line.
constexpr double kBoxHeight = 360, kCaptionDrop = 90;
constexpr double kCaptionLeft = 240, kBoxLeft = 1020, kBoxWidth = 1140, kStepWidth = 375;
constexpr double kActionWidth = 1080, kActionLeft = 3255, kSecondActionLeft = 4455;
constexpr double kStartRow = 705, kEndRow = 1245, kBatchRow = 1965;

struct Placed {
    int element;
    const char* caption;
    double left, top, width;
};
constexpr Placed kButtons[] = {
    {audio::AudioElements::kStartMinusCommand, "-", 2220, kStartRow, kStepWidth},
    {audio::AudioElements::kStartPlusCommand, "+", 2640, kStartRow, kStepWidth},
    {audio::AudioElements::kVoiceAdjustApplyCommand, "朗读", kActionLeft, kStartRow, kActionWidth},
    {audio::AudioElements::kVoiceAdjustSaveCommand, "保存", kSecondActionLeft, kStartRow, kActionWidth},
    {audio::AudioElements::kEndMinusCommand, "-", 2220, kEndRow, kStepWidth},
    {audio::AudioElements::kEndPlusCommand, "+", 2640, kEndRow, kStepWidth},
    {audio::AudioElements::kEndHereCommand, "截取", kActionLeft, kEndRow, kActionWidth},
    {audio::AudioElements::kVoiceAdjustBatchCommand, "修改", 3780, kBatchRow, kActionWidth},
};
constexpr Placed kLabels[] = {
    {audio::AudioElements::kStartPointLabel, "开始点：", kCaptionLeft, kStartRow + kCaptionDrop, 0},
    {audio::AudioElements::kEndPointLabel, "结束点：", kCaptionLeft, kEndRow + kCaptionDrop, 0},
    {audio::AudioElements::kBatchRowLabel, "从当前句至末句每句调节：", kCaptionLeft, kBatchRow + kCaptionDrop, 0},
    {audio::AudioElements::kBatchUnitLabel, "秒", 3420, kBatchRow + kCaptionDrop, 0},
};
constexpr long kLinkColour = ui::RGB(0, 0, 255);

}  // namespace

void Inside::BuildVoiceAdjustPanel() {
    ui::PictureBox& panel = m.Picture7.LoadIfMissing(audio::AudioElements::kVoiceAdjustPicture);
    panel.SetVisible(false);
    panel.SetWidth(kPanelWidth);
    panel.SetHeight(kPanelHeight);
    // Made one after the other: as arguments of one call their order would be the compiler's.
    ui::Label& band = m.popupButtons.PanelTitleBand.LoadIfMissing(app::PopupButtonControls::kVoiceAdjustTitleBand);
    ui::Label& title = m.Label1.LoadIfMissing(audio::AudioElements::kVoiceAdjustTitleLabel);
    app::PlaceTitleStrip(panel, band, title, "语音调整");
    ui::Button& close = m.popupButtons.Command12.LoadIfMissing(audio::AudioElements::kVoiceAdjustCloseCommand);
    close.SetCaption(audio::AudioElements::kCloseButtonFace);
    app::PlaceCloseButton(panel, close);
    for (const Placed& b : kButtons) {
        ui::Button& button = m.popupButtons.Command12.LoadIfMissing(b.element);
        app::PlaceIn(button, panel, b.left, b.top, b.width, kBoxHeight);
        button.SetCaption(b.caption);
    }
    for (const Placed& l : kLabels)
        app::PlaceCaption(m.Label1.LoadIfMissing(l.element), panel, l.left, l.top, l.caption);
    ui::Label& link = m.Label1.LoadIfMissing(audio::AudioElements::kVoiceAdjustBatchLink);
    app::PlaceIn(link, panel, kSecondActionLeft, kEndRow + kCaptionDrop);
    link.SetAutoSize(true);
    link.SetBackStyle(ui::Transparent);
    link.SetForeColor(kLinkColour);
    m.audioElements.StartPointLabel().SetToolTipText("朗读状态下点击可以选取开始点");
    m.audioElements.EndPointLabel().SetToolTipText("朗读状态下点击可以选取结束点");
    app::PlaceIn(m.voiceTimingBoxes.StartTimeText, panel, kBoxLeft, kStartRow, kBoxWidth, kBoxHeight);
    app::PlaceIn(m.voiceTimingBoxes.EndTimeText, panel, kBoxLeft, kEndRow, kBoxWidth, kBoxHeight);
    ui::TextBox& shift = m.Text1.LoadIfMissing(audio::AudioElements::kBatchShiftText);
    app::PlaceIn(shift, panel, 2460, kBatchRow, 900, kBoxHeight);
    shift.SetText("+0.5");
}

// The player's position in seconds, whatever the engine.
double Inside::PlayerSeconds() {
    VoiceGetPosition();
    return GetCurrentPosition.Seconds();
}

bool Inside::WriteTimesIntoRecord(int sentence, const std::string& start, const std::string& end) {
    if (!m.lessonRecords.BasicLabel.Exists(sentence)) return false;
    ui::Label& record = m.lessonRecords.BasicLabel[sentence];
    const std::string before = record.Caption();
    const auto changed = WithSentenceTimes(before, start, end);
    if (!changed) return false;  // too few "#": the record stays as it is
    record.SetCaption(*changed);
    // While the key-sentence filter is on, the whole lesson's copy changes with it.
    if (m.content.KeySenOnly == 1) {
        const int whole = m.reading.KeySenCopyIndex(sentence);
        if (whole > 0 && m.lessonRecords.Label2.Exists(whole)) m.lessonRecords.Label2[whole].SetCaption(*changed);
    }
    return true;
}

void Inside::WriteSenTimes() {
    const std::string start = NormalTime(m.voiceTimingBoxes.StartTimeText.Text());
    const std::string end = NormalTime(m.voiceTimingBoxes.EndTimeText.Text());
    WriteTimesIntoRecord(m.CurrentSentence, start, end);
    m.content.SaveData();
    m.modes.SetModeFocus();
}

void Inside::VoiceAdjustBatch() {
    const int last = static_cast<int>(base::Val(m.course.SenCountLabel.Caption()));
    const int first = m.CurrentSentence;
    for (int i = first; i <= last; ++i) {
        m.CurrentSentence = i;
        m.presenter.ShowCurrentSen();
        const double shift = base::Val(m.audioElements.BatchShiftText().Text());
        m.voiceTimingBoxes.StartTimeText.SetText(ShiftedTime(m.voiceTimingBoxes.StartTimeText.Text(), shift));
        m.voiceTimingBoxes.EndTimeText.SetText(ShiftedTime(m.voiceTimingBoxes.EndTimeText.Text(), shift));
        WriteTimesIntoRecord(i, m.voiceTimingBoxes.StartTimeText.Text(), m.voiceTimingBoxes.EndTimeText.Text());
    }
    // The sentence where the shift began stays current, shown with its new times.
    if (first <= last) {
        m.CurrentSentence = first;
        m.presenter.ShowCurrentSen();
    }
    const bool saved = m.content.SaveData();
    m.modes.SetModeFocus();
    // A batch the file did not take was told as such: it is not done.
    if (saved) m.env.Desktop().MsgBox("修改完成", ui::mb::Information, app::kTipTitle);
}

void Inside::VoiceTimingCommand(int element) {
    ui::TextBox& start = m.voiceTimingBoxes.StartTimeText;
    ui::TextBox& end = m.voiceTimingBoxes.EndTimeText;
    switch (element) {
        case audio::AudioElements::kStartMinusCommand: start.SetText(ShiftedTime(start.Text(), -kStep)); break;
        case audio::AudioElements::kStartPlusCommand: start.SetText(ShiftedTime(start.Text(), kStep)); break;
        case audio::AudioElements::kEndMinusCommand: end.SetText(ShiftedTime(end.Text(), -kStep)); break;
        case audio::AudioElements::kEndPlusCommand: end.SetText(ShiftedTime(end.Text(), kStep)); break;
        case audio::AudioElements::kVoiceAdjustApplyCommand: {
            const auto engine = BackupEngine() ? audio::PlayEngine::Backup : audio::PlayEngine::Default;
            m.StretchStart = MediaTime::FromSeconds(base::Val(start.Text()), engine);
            m.StretchEnd = MediaTime::FromSeconds(base::Val(end.Text()), engine);
            m.reading.SenPlayCommand_Click();
            m.modes.SetModeFocus();
            WriteSenTimes();
            break;
        }
        case audio::AudioElements::kVoiceAdjustSaveCommand: WriteSenTimes(); break;
        case audio::AudioElements::kEndHereCommand:
            end.SetText(base::NumText(PlayerSeconds()));
            WriteSenTimes();
            break;
        case audio::AudioElements::kVoiceAdjustCloseCommand:
            m.audioElements.VoiceAdjustPicture().SetVisible(false);
            break;
        case audio::AudioElements::kVoiceAdjustBatchCommand: VoiceAdjustBatch(); break;
        default: break;
    }
}

void Inside::TakePlayerPositionInto(ui::TextBox& box) {
    box.SetText(base::NumText(PlayerSeconds()));
    WriteSenTimes();
}

}  // namespace audio
