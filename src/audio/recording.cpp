// The learner's recording in sentence study: record, stop and "您的读音" on the engine
// RecordMode names (1 the wave device on "\Recorder.wav", any other value the recorder
// window), and the choice of the engine.
#include "app/controls/audio_timers.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/audio.h"
#include "audio/audio_recorder.h"
#include "audio/menu_entries.h"
#include "menus/face.h"
#include "platform/multimedia_control.h"
#include "reading/sentence_record_controls.h"
#include "reading/sentence_row_controls.h"
#include "ui/environment.h"

namespace audio {
namespace {

constexpr std::string_view kCannotRecord = "无法录音：没有找到可用的录音设备或录音文件。";
constexpr int kEngine1 = 0, kEngine2 = 1;  // items of SenRecSet

}  // namespace

bool Inside::FirstRecordingEngine() const { return m.menus.RecordMode == 1; }

void Inside::LoadAudioRecorder() {
    if (!audioRecorder.IsLoaded()) audioRecorder.Load();
}

void Inside::ShowRecordButtons(bool recording) {
    m.sentenceRecord.RecordCommand.SetVisible(!recording);
    m.sentenceRecord.RecordStopCommand.SetVisible(recording);
}

void Inside::RecordCommand_Click() {
    ShowRecordButtons(true);
    bool recording = false;
    if (FirstRecordingEngine()) {
        recording = OpenRecordingDevice() && MMControl1->Command("record");
    } else {
        LoadAudioRecorder();
        audioRecorder.cmdReset_Click();
        audioRecorder.cmdRecord_Click();
        recording = audioRecorder.modWave.Recording();
    }
    if (recording) return;
    // Nothing records: the buttons stay idle and the learner is told once.
    ShowRecordButtons(false);
    if (!FirstRecordingEngine()) audioRecorder.cmdStop_Click();
    m.env.Desktop().MsgBox(kCannotRecord, ui::mb::Information, app::kTipTitle);
}

void Inside::StopRecordingEngine() {
    ShowRecordButtons(false);
    if (FirstRecordingEngine()) {
        if (MMControl1) MMControl1->Command("stop");
    } else {
        LoadAudioRecorder();
        audioRecorder.cmdStop_Click();
    }
}

void Inside::RecordStopCommand_Click() {
    StopRecordingEngine();
    m.audioTimers.ReadTimer.SetEnabled(false);
    VoicePause();
    m.sentenceRow.UserVoiceCommand.SetEnabled(true);
}

void Inside::UserVoiceCommand_Click() {
    if (FirstRecordingEngine()) {
        if (!MMControl1) return;
        MMControl1->SetFrom(0);
        MMControl1->Command("play");
    } else {
        LoadAudioRecorder();
        audioRecorder.cmdPlay_Click();
    }
}

void Inside::SenRecSet_Click(int index) {
    if (index == kEngine2) LoadAudioRecorder();
    AudioMenusOf(m.form2).SenRecSet.TickOnly(index == kEngine2 ? kEngine2 : kEngine1);
    m.menus.RecordMode = index == kEngine2 ? 2 : 1;
    m.sentenceRow.UserVoiceCommand.SetEnabled(false);
}

}  // namespace audio
