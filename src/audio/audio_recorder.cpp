/*
 * Drives a wave recorder: the buttons act on modWave, which holds the capture and its flags, and a
 * timer shows its status five times a second. A recording is either started by hand or programmed,
 * in which case the timer compares the clock with RecStartTime and RecStopTime. ProgRunning and
 * ProgDone keep a programmed recording from starting again once it runs or has ended. Loading the
 * form opens the capture and starts the timer; unloading undoes both, stores the settings and ends
 * the program.
 */
#include "audio/audio_recorder.h"
#include "app/desktop_open.h"

#include <chrono>

#include "app/main_form.h"
#include "platform/services.h"
#include "ui/environment.h"

namespace audio {
namespace {

constexpr int kTickMs = 200;
constexpr std::int64_t kSliderDefaultMax = 10;
constexpr const char* kRecorderPage = "https://www.portaudio.com/";

}  // namespace

// frmSettings receives this recorder before the buttons, the timer and m, declared after it, are
// initialised, so its constructor may keep the reference but must not use those members.
AudioRecorder::AudioRecorder(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "AudioRecorder"), modWave(main.services.commandStrings.get()), frmSettings(env, *this), m(main) {
    SetCaption("AudioRecorder");
    const struct {
        ui::Button* button;
        const char* caption;
    } buttons[] = {{&cmdReset, "Reset"}, {&cmdRecord, "Record"}, {&cmdStop, "Stop"},        {&cmdPlay, "Play"},
                   {&cmdSave, "Save"},   {&cmdWeb, "Web"},       {&cmdSettings, "Settings"}};
    for (const auto& b : buttons) b.button->SetCaption(b.caption);
    for (ui::Button* b : {&cmdStop, &cmdPlay, &cmdSave}) b->SetEnabled(false);
    StatisticsLabel.SetForeColor(ui::RGB(0, 255, 0));
    StatisticsLabel.SetBackColor(ui::color::Black);
    Timer2.SetInterval(kTickMs);
    Timer2.SetEnabled(false);
    cmdReset.Click = [this] { cmdReset_Click(); };
    cmdRecord.Click = [this] { cmdRecord_Click(); };
    cmdStop.Click = [this] { cmdStop_Click(); };
    cmdPlay.Click = [this] { cmdPlay_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdWeb.Click = [this] { cmdWeb_Click(); };
    cmdSettings.Click = [this] { cmdSettings_Click(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    OnLoad = [this] { Form_Load(); };
    OnUnload = [this](int&) { Form_Unload(); };
    // Pairs the calendar time with the environment's clock, so Now can add the elapsed part: 5000
    // ms here and 6500 ms later give the start plus 1.5 seconds.
    wallAtStart_ = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    clockAtStart_ = env.NowMs();
}

AudioRecorder::~AudioRecorder() = default;

RecorderTime AudioRecorder::Now() const {
    return wallAtStart_ + static_cast<double>(Env().NowMs() - clockAtStart_) / 1000;
}

// Replaces the settings in memory with the stored ones and returns to manual recording with no
// programmed run pending. Its callers call SetCaptureFormat afterwards.
void AudioRecorder::ReadSettingsAgain() {
    modWave.settings = ReadRecorderSettings(m.services.settings.get());
    modWave.RecordImmediate = true;
    modWave.ProgDone = modWave.ProgRunning = modWave.CapturePlaying = false;
}

void AudioRecorder::Form_Load() {
    modWave.OpenCapture();
    ReadSettingsAgain();
    modWave.SetCaptureFormat();
    // A default window for a programmed recording: loaded at 10:00, it runs from 10:15 to 10:30.
    modWave.RecStartTime = Now() + kQuarterHour;
    modWave.RecStopTime = modWave.RecStartTime + kQuarterHour;
    Timer2.SetEnabled(true);
}

void AudioRecorder::Form_Unload() {
    // Stopped first, since a later tick would read the closed capture and load the settings dialog
    // again.
    Timer2.SetEnabled(false);
    modWave.CloseCapture();
    WriteRecorderSettings(m.services.settings.get(), modWave.settings);
    if (frmSettings.IsLoaded()) frmSettings.Unload();
    // The recorder's window ends the program with it.
    m.EndProgram();
}

void AudioRecorder::SliderToStart() {
    Slider1.SetMax(kSliderDefaultMax);
    Slider1.SetValue(0);
    cmdRecord.SetEnabled(true);
    for (ui::Button* b : {&cmdStop, &cmdPlay, &cmdSave}) b->SetEnabled(false);
}

void AudioRecorder::cmdReset_Click() {
    SliderToStart();
    modWave.OpenCapture();
    ReadSettingsAgain();
    modWave.SetCaptureFormat();
}

void AudioRecorder::StartRecording() {
    modWave.OpenCapture();
    modWave.SetCaptureFormat();
    modWave.StartCapture();
    cmdStop.SetEnabled(true);
    for (ui::Button* b : {&cmdPlay, &cmdSave, &cmdRecord}) b->SetEnabled(false);
}

// cmdRecord stays disabled here; SliderToStart enables it again.
std::int64_t AudioRecorder::StopRecording() {
    modWave.StopCapture();
    cmdSave.SetEnabled(true);
    cmdPlay.SetEnabled(true);
    cmdStop.SetEnabled(false);
    return modWave.GetCapturePosition();
}

void AudioRecorder::cmdRecord_Click() {
    StartRecording();
    // Replaces the planned time with the real one, which the proposed file name uses.
    modWave.RecStartTime = Now();
}

void AudioRecorder::cmdStop_Click() {
    const std::int64_t p = StopRecording();
    // The slider takes the position reached only when a recording has ended. In manual mode,
    // stopping a playback of 8000 at 3000 must leave the maximum at 8000. An empty capture gets
    // the default 10, and positions beyond INT32_MAX are cut to it before the cast.
    if (p == 0) Slider1.SetMax(kSliderDefaultMax);
    else if (modWave.RecordImmediate ? !modWave.CapturePlaying : modWave.ProgRunning)
        Slider1.SetMax(static_cast<int>(std::min<std::int64_t>(p, INT32_MAX)));
    // A programmed recording stopped by hand counts as done, so that a tick past its start time
    // does not begin it again. The test needs ProgRunning before it is cleared below.
    if (modWave.ProgRunning) modWave.ProgDone = true;
    modWave.RecStopTime = Now();
    modWave.ProgRunning = false;
    modWave.CapturePlaying = false;
    BackToManualRecording(true);
}

void AudioRecorder::BackToManualRecording(bool hideTimes) {
    if (!frmSettings.IsLoaded()) frmSettings.Load();
    frmSettings.optRecordImmediate.Choose();
    if (hideTimes) frmSettings.lblTimes.SetVisible(false);
}

void AudioRecorder::cmdPlay_Click() {
    modWave.PlayCaptureFrom(Slider1.Value());
    modWave.CapturePlaying = true;
    cmdStop.SetEnabled(true);
    cmdPlay.SetEnabled(false);
}

void AudioRecorder::cmdSave_Click() {
    ui::FileDialogRequest request;
    request.filter = "WAV file (*.wav*)|*.wav";
    request.fileName = ProposedSaveName(modWave.RecStartTime, modWave.RecStopTime);
    const auto path = Env().Desktop().SaveFileName(request);
    if (!path) return;
    if (!modWave.SaveCapture(*path)) Env().Desktop().MsgBox("The recording could not be saved.");
}

void AudioRecorder::cmdSettings_Click() {
    // Asked before anything changes, so Cancel keeps the recording.
    if (Env().Desktop().MsgBox("If you continue your data will be lost!", ui::mb::OkCancel) == ui::mb::Cancel) return;
    SliderToStart();
    modWave.OpenCapture();
    ReadSettingsAgain();
    modWave.SetCaptureFormat();
    BackToManualRecording(true);
    frmSettings.Show(true, this);
}

void AudioRecorder::cmdWeb_Click() { app::OpenWithDesktop(m, kRecorderPage); }

std::string AudioRecorder::TimesText() const {
    return "Start time:  " + DateTimeText(modWave.RecStartTime) +
           "\r\nStop time:  " + DateTimeText(modWave.RecStopTime);
}

void AudioRecorder::Timer2_Timer() {
    const std::string times = TimesText();
    modWave.ReadCaptureStatistics();
    std::string statistics = modWave.StatisticsText;
    if (!modWave.RecordImmediate)
        statistics += std::string("Programmed recording") +
                      (modWave.settings.AutoSave ? " (automatic save)" : " (manual save)") + "\r\n\r\n" + times;
    StatisticsLabel.SetCaption(statistics);
    modWave.ReadCaptureMode();
    if (modWave.CaptureStatus != Caption()) SetCaption(modWave.CaptureStatus);
    // The wording of the status matters: "stopped" in it turns Play back on without a press of
    // Stop.
    if (Caption().find("stopped") != std::string::npos) {
        cmdStop.SetEnabled(false);
        cmdPlay.SetEnabled(true);
    }
    if (!frmSettings.IsLoaded()) frmSettings.Load();
    if (frmSettings.lblTimes.Caption() != times) frmSettings.lblTimes.SetCaption(times);
    // Read once so that both tests see the same moment. With 10:15 and 10:30, the first tick after
    // 10:15 starts the recording, ProgRunning keeps later ticks from restarting it, and the first
    // after 10:30 stops it.
    const RecorderTime now = Now();
    if (now > modWave.RecStartTime && !modWave.ProgDone && !modWave.RecordImmediate && !modWave.ProgRunning)
        ProgrammedStart();
    if (now > modWave.RecStopTime && !modWave.ProgDone && !modWave.RecordImmediate) ProgrammedStop();
}

// Leaves RecStartTime at the planned time, unlike cmdRecord_Click.
void AudioRecorder::ProgrammedStart() {
    StartRecording();
    modWave.ProgRunning = true;
}

void AudioRecorder::ProgrammedStop() {
    const std::int64_t p = StopRecording();
    Slider1.SetMax(p < 1 ? static_cast<int>(kSliderDefaultMax)
                         : static_cast<int>(std::min<std::int64_t>(p, INT32_MAX)));
    modWave.ProgRunning = false;
    // Set before the message boxes: a tick delivered while one is open would otherwise pass the
    // stop test again, as the return to manual recording comes only at the end.
    modWave.ProgDone = true;
    ui::Services& desk = Env().Desktop();
    if (modWave.settings.AutoSave) {
        // The name, without any character a file name cannot hold, goes to the program folder.
        modWave.settings.AutoSaveFileName = AutomaticSaveName(modWave.RecStartTime, modWave.RecStopTime);
        const std::string path = (m.programFolder.Root() / modWave.settings.AutoSaveFileName).string();
        if (modWave.SaveCapture(path))
            desk.MsgBox("Recording has been saved\r\nFilename: " + modWave.settings.AutoSaveFileName);
        else desk.MsgBox("The recording could not be saved\r\nFilename: " + modWave.settings.AutoSaveFileName);
    } else {
        desk.MsgBox("Recording is ready\r\nDon't forget to save recording...");
    }
    BackToManualRecording(false);
}

}  // namespace audio
