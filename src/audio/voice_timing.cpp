// The voice-timing panel "语音调整": the current sentence's start and end stepped, typed or
// taken from the player, saved into its record (and the lesson file) at once, and the
// batch shift of every time from the current sentence to the last.
#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/popup_buttons.h"
#include "app/controls/sentence_tools.h"
#include "app/main_form.h"
#include "audio/audio.h"
#include "audio/voice_timing_rules.h"
#include "base/number.h"
#include "content/face.h"
#include "modes/face.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "ui/guarded.h"

namespace audio {
namespace {

using M = app::MainControls;
constexpr double kStep = 0.1;
constexpr double kPanelWidth = 5940, kPanelHeight = 1890;

struct Caption {
    int element;
    const char* text;
};
constexpr Caption kButtons[] = {
    {M::kVoiceAdjustBatchCommand, "修改"}, {M::kStartMinusCommand, "-"}, {M::kStartPlusCommand, "+"},
    {M::kEndMinusCommand, "-"},           {M::kEndPlusCommand, "+"},   {M::kVoiceAdjustApplyCommand, "朗读"},
    {M::kVoiceAdjustSaveCommand, "保存"}, {M::kVoiceAdjustCloseCommand, M::kCloseButtonFace}, {M::kEndHereCommand, "截取"},
};
constexpr Caption kLabels[] = {
    {M::kVoiceAdjustTitleLabel, "语音调整"},
    {M::kStartPointLabel, "开始点："},
    {M::kEndPointLabel, "结束点："},
    {M::kBatchRowLabel, "从当前句至末句每句调节："},
    {M::kBatchUnitLabel, "秒"},
};

}  // namespace

void Inside::BuildVoiceAdjustPanel() {
    ui::PictureBox& panel = m.Picture7.LoadIfMissing(M::kVoiceAdjustPicture);
    panel.SetVisible(false);
    panel.SetWidth(kPanelWidth);
    panel.SetHeight(kPanelHeight);
    for (const Caption& c : kButtons) {
        ui::Button& b = m.popupButtons.Command12.LoadIfMissing(c.element);
        b.SetContainer(&panel);
        b.SetCaption(c.text);
    }
    for (const Caption& c : kLabels) {
        ui::Label& l = m.Label1.LoadIfMissing(c.element);
        l.SetContainer(&panel);
        l.SetCaption(c.text);
    }
    m.Label1.LoadIfMissing(M::kVoiceAdjustBatchLink).SetContainer(&panel);
    m.StartPointLabel().SetToolTipText("朗读状态下点击可以选取开始点");
    m.EndPointLabel().SetToolTipText("朗读状态下点击可以选取结束点");
    m.sentenceTools.StartTimeText.SetContainer(&panel);
    m.sentenceTools.EndTimeText.SetContainer(&panel);
    ui::TextBox& shift = m.Text1.LoadIfMissing(M::kBatchShiftText);
    shift.SetContainer(&panel);
    shift.SetText("+0.5");
}

// The player's position in seconds, whatever the engine.
double Inside::PlayerSeconds() {
    VoiceGetPosition();
    return GetCurrentPosition.Seconds();
}

bool Inside::WriteTimesIntoRecord(int sentence, const std::string& start, const std::string& end) {
    if (!m.records.BasicLabel.Exists(sentence)) return false;
    ui::Label& record = m.records.BasicLabel[sentence];
    const std::string before = record.Caption();
    const auto changed = WithSentenceTimes(before, start, end);
    if (!changed) return false;  // too few "#": the record stays as it is
    record.SetCaption(*changed);
    // While the key-sentence filter is on, the whole lesson's copy changes with it.
    if (m.content.KeySenOnly == 1) {
        const int whole = m.reading.KeySenCopyIndex(sentence);
        if (whole > 0 && m.records.Label2.Exists(whole)) m.records.Label2[whole].SetCaption(*changed);
    }
    return true;
}

void Inside::WriteSenTimes() {
    const std::string start = NormalTime(m.sentenceTools.StartTimeText.Text());
    const std::string end = NormalTime(m.sentenceTools.EndTimeText.Text());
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
        const double shift = base::Val(m.BatchShiftText().Text());
        m.sentenceTools.StartTimeText.SetText(ShiftedTime(m.sentenceTools.StartTimeText.Text(), shift));
        m.sentenceTools.EndTimeText.SetText(ShiftedTime(m.sentenceTools.EndTimeText.Text(), shift));
        WriteTimesIntoRecord(i, m.sentenceTools.StartTimeText.Text(), m.sentenceTools.EndTimeText.Text());
    }
    // The sentence where the shift began stays current, shown with its new times.
    if (first <= last) {
        m.CurrentSentence = first;
        m.presenter.ShowCurrentSen();
    }
    m.content.SaveData();
    m.modes.SetModeFocus();
    m.env.Desktop().MsgBox("修改完成", ui::mb::Information, "提示");
}

void Inside::VoiceTimingCommand(int element) {
    ui::TextBox& start = m.sentenceTools.StartTimeText;
    ui::TextBox& end = m.sentenceTools.EndTimeText;
    switch (element) {
        case M::kStartMinusCommand: start.SetText(ShiftedTime(start.Text(), -kStep)); break;
        case M::kStartPlusCommand: start.SetText(ShiftedTime(start.Text(), kStep)); break;
        case M::kEndMinusCommand: end.SetText(ShiftedTime(end.Text(), -kStep)); break;
        case M::kEndPlusCommand: end.SetText(ShiftedTime(end.Text(), kStep)); break;
        case M::kVoiceAdjustApplyCommand: {
            const auto engine = BackupEngine() ? audio::PlayEngine::Backup : audio::PlayEngine::Default;
            m.StretchStart = MediaTime::FromSeconds(base::Val(start.Text()), engine);
            m.StretchEnd = MediaTime::FromSeconds(base::Val(end.Text()), engine);
            m.reading.SenPlayCommand_Click();
            m.modes.SetModeFocus();
            WriteSenTimes();
            break;
        }
        case M::kVoiceAdjustSaveCommand: WriteSenTimes(); break;
        case M::kEndHereCommand:
            end.SetText(base::NumText(PlayerSeconds()));
            WriteSenTimes();
            break;
        case M::kVoiceAdjustCloseCommand: m.VoiceAdjustPicture().SetVisible(false); break;
        case M::kVoiceAdjustBatchCommand: VoiceAdjustBatch(); break;
        default: break;
    }
}

void Inside::TakePlayerPositionInto(ui::TextBox& box) {
    box.SetText(base::NumText(PlayerSeconds()));
    WriteSenTimes();
}

}  // namespace audio
