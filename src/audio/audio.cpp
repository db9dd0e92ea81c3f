#include "audio/audio.h"

#include "app/main_form.h"
#include "menus/form2.h"
#include "modes/mode_table.h"
#include "platform/services.h"

namespace audio {

namespace {
constexpr int kWatcherMs = 10;
constexpr int kTimer11Ms = 1000, kTimer19Ms = 50;
}  // namespace

Audio::Audio(app::MainForm& form)
    : videoForm(form.env, form), Form7(form.env, form), Form16(form.env, form), Form17(form.env, form), audioRecorder(form.env, form), m(form) {
    if (m.services.createMultimediaControl) {
        MMControl2 = m.services.createMultimediaControl();
        MMControl3 = m.services.createMultimediaControl();
        MMControl1 = m.services.createMultimediaControl();
    }
    LoadDelayTimers();
    BuildEngineChooser();
    BuildVoiceAdjustPanel();
    BuildPopupButtons();
}

void Audio::BuildEngineChooser() {
    m.EngineFrame.SetContainer(&m.EnginePicture);
    m.EngineFrame.SetCaption("发音引擎");
    m.Option4.SetContainer(&m.EngineFrame);
    m.Option4.SetCaption("默认引擎");
    m.Option3.SetContainer(&m.EngineFrame);
    m.Option3.SetCaption("备用引擎");
    m.Option4.SetValue(true);
    // Nothing has played yet: the A-B button refuses until a sentence starts.
    m.ABReadCommand.SetForeColor(kPausedColour);
    m.ABTipLabel.SetContainer(&m.ABTip);
}

Audio::~Audio() = default;

bool Audio::OpenRecordingDevice() {
    if (!MMControl1) return false;
    platform::MultimediaControl& device = *MMControl1;
    device.Notify = false;
    device.Wait = true;
    device.Shareable = false;
    device.DeviceType = "WaveAudio";
    device.Command("close");
    device.FileName = m.programFolder.Resolve("\\Recorder.wav").string();
    return device.Command("open");
}

void Audio::LoadDelayTimers() {
    // The elements of the delay-timer array are the study modes' (Timer25_Timer).
    m.ReadTimer.SetEnabled(false);
    m.ReadTimer.SetInterval(kWatcherMs);
    for (ui::Timer* t : {&m.Timer3, &m.Timer4, &m.Timer5, &m.Timer6, &m.Timer7, &m.Timer9, &m.Timer10, &m.Timer12}) {
        t->SetEnabled(false);
        t->SetInterval(kMinTimerIntervalMs);
    }
    m.Timer11.SetEnabled(false);
    m.Timer11.SetInterval(kTimer11Ms);
    m.Timer19.SetEnabled(false);
    m.Timer19.SetInterval(kTimer19Ms);
}

void Audio::BindHandlers() {
    m.ReadTimer.Tick = [this] { ReadTimer_Timer(); };
    // The repeat timers; word-in-sentence study's is an element of the delay-timer array,
    // whose one handler runs it.
    for (const modes::ModeRow& row : modes::Rows()) {
        const int modeIndex = row.mode;
        ui::Timer* t = row.repeatTimer(m);
        if (t && t != &m.RecordSenTimer()) t->Tick = [this, modeIndex] { RepeatTimer_Timer(modeIndex); };
    }
    m.Timer11.Tick = [this] { Timer11_Timer(); };
    m.Timer19.Tick = [this] { Timer19_Timer(); };
    m.Option3.MouseUp = [this](int b, int s, double x, double y) { Option3_MouseUp(b, s, x, y); };
    m.Option4.MouseUp = [this](int b, int s, double x, double y) { Option4_MouseUp(b, s, x, y); };
    if (MMControl3) MMControl3->Done = [this](platform::NotifyResult) { MMControl3_Done(); };
    m.form2.bjk.Click = [this](int i) { bjk_Click(i); };
    m.form2.SenRecSet.Click = [this](int i) { SenRecSet_Click(i); };
    m.RecordCommand.Click = [this] { RecordCommand_Click(); };
    m.RecordStopCommand.Click = [this] { RecordStopCommand_Click(); };
    m.UserVoiceCommand.Click = [this] { UserVoiceCommand_Click(); };
    m.form2.AllReadLesson.Click = [this] { AllReadLesson_Click(); };
    m.form2.PauseReadLesson.Click = [this] { PauseReadLesson_Click(); };
    m.form2.Entry("ReadThisWord").Click = [this] { ReadThisWord_Click(); };
    m.Command12.Click = [this](int i) { Command12_Click(i); };
    m.ABReadCommand.MouseDown = [this](int b, int s, double x, double y) { ABReadCommand_MouseDown(b, s, x, y); };
    m.ABReadCommand.MouseMove = [this](int b, int s, double x, double y) { ABReadCommand_MouseMove(b, s, x, y); };
}

}  // namespace audio
