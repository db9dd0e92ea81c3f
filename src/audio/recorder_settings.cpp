// The recorder's settings dialog: format, manual or programmed recording, the programmed
// times and the automatic save. It edits the recorder's state directly.
#include "app/main_form.h"
#include "audio/audio_recorder.h"
#include "ui/environment.h"

namespace audio {

// Keeps a reference to the recorder, which must therefore outlive the dialog. The controls get
// captions, frames and starting values first and their click handlers last; the recorder's real
// settings are filled in by Form_Load each time the form loads.
RecorderSettingsDialog::RecorderSettingsDialog(ui::Environment& env, AudioRecorder& recorder)
    : ui::Form(env, "frmSettings"), r(recorder) {
    SetCaption("Settings");
    const struct {
        ui::OptionButton* option;
        const char* caption;
    } options[] = {
        {&optRate44100, "44100"},
        {&optRate22050, "22050"},
        {&optRate11025, "11025"},
        {&optRate8000, "8000"},
        {&optRate6000, "6000"},
        {&optStereo, "stereo"},
        {&optMono, "mono"},
        {&opt8bits, "8 bits"},
        {&opt16bits, "16 bits"},
        {&optRecordImmediate, "Manual recording"},
        {&optRecordProgrammed, "Programmed recording"},
        {&Option10, "Manual"},
        {&Option11, "Automatic"},
    };
    for (const auto& o : options) o.option->SetCaption(o.caption);
    // Each frame is a group of its own.
    RateFrame.SetCaption("Sample rate (Hz)");
    ChannelsFrame.SetCaption("Channels");
    ResolutionFrame.SetCaption("Resolution");
    RecordingFrame.SetCaption("Recoding options");
    for (ui::OptionButton* o : {&optRate44100, &optRate22050, &optRate11025, &optRate8000, &optRate6000})
        o->SetContainer(&RateFrame);
    optStereo.SetContainer(&ChannelsFrame);
    optMono.SetContainer(&ChannelsFrame);
    opt8bits.SetContainer(&ResolutionFrame);
    opt16bits.SetContainer(&ResolutionFrame);
    // The times and saving frames sit inside the recording frame and carry their own buttons.
    // lblTimes is outside both, which is why the code that shows or hides the programmed part
    // names these three controls and no single buttons.
    for (ui::Control* c : {static_cast<ui::Control*>(&optRecordImmediate),
                           static_cast<ui::Control*>(&optRecordProgrammed), static_cast<ui::Control*>(&TimesFrame),
                           static_cast<ui::Control*>(&SavingFrame), static_cast<ui::Control*>(&lblTimes)})
        c->SetContainer(&RecordingFrame);
    TimesFrame.SetCaption("Enter times");
    SavingFrame.SetCaption("Saving file");
    for (ui::Control* c : {static_cast<ui::Control*>(&Option10), static_cast<ui::Control*>(&Option11),
                           static_cast<ui::Control*>(&cmdFileName)})
        c->SetContainer(&SavingFrame);
    cmdStartTime.SetContainer(&TimesFrame);
    cmdStopTime.SetContainer(&TimesFrame);
    cmdStartTime.SetCaption("Start time");
    cmdStopTime.SetCaption("Stop time");
    cmdFileName.SetCaption("Filename");
    cmdOke.SetCaption("Ok");
    // Hidden to match the starting choice below, manual recording.
    for (ui::Control* c : {static_cast<ui::Control*>(&TimesFrame), static_cast<ui::Control*>(&SavingFrame),
                           static_cast<ui::Control*>(&lblTimes)})
        c->SetVisible(false);
    // Set while no click handler is attached yet, so these starting values cannot overwrite the
    // recorder's settings.
    optRecordImmediate.SetValue(true);
    Option11.SetValue(true);

    // Each handler keeps its own copy of the rate, because the loop's variables are gone by the
    // time a button is clicked.
    for (auto [option, rate] : {std::pair{&optRate44100, 44100},
                                {&optRate22050, 22050},
                                {&optRate11025, 11025},
                                {&optRate8000, 8000},
                                {&optRate6000, 6000}})
        option->Click = [this, rate = rate] { ChooseRate(rate); };
    optStereo.Click = [this] { ChooseChannels(2); };
    optMono.Click = [this] { ChooseChannels(1); };
    opt8bits.Click = [this] { ChooseBits(8); };
    opt16bits.Click = [this] { ChooseBits(16); };
    optRecordImmediate.Click = [this] { optRecordImmediate_Click(); };
    optRecordProgrammed.Click = [this] { optRecordProgrammed_Click(); };
    Option10.Click = [this] { r.modWave.settings.AutoSave = false; };
    Option11.Click = [this] { r.modWave.settings.AutoSave = true; };
    cmdStartTime.Click = [this] { cmdStartTime_Click(); };
    cmdStopTime.Click = [this] { cmdStopTime_Click(); };
    cmdFileName.Click = [this] { cmdFileName_Click(); };
    // Ok only closes. Each choice has already been written to the recorder by its own handler, so
    // there is nothing left to apply and nothing to take back.
    cmdOke.Click = [this] { Unload(); };
    OnLoad = [this] { Form_Load(); };
}

// Turns the stored values into choices. Each rate button gets the result of its own comparison, so
// 22050 switches one on and the other four off. Two channels show as stereo and any other number
// as mono; a depth of 8 shows as 8 bits and any other as 16.
void RecorderSettingsDialog::Form_Load() {
    const RecorderSettings& s = r.modWave.settings;
    // A stored rate none of the five shows (the default 110025) leaves the frame unchosen.
    for (auto [option, rate] : {std::pair{&optRate44100, 44100},
                                {&optRate22050, 22050},
                                {&optRate11025, 11025},
                                {&optRate8000, 8000},
                                {&optRate6000, 6000}})
        option->SetValue(s.CaptureRate == rate);
    (s.CaptureChannels == 2 ? optStereo : optMono).SetValue(true);
    (s.CaptureBits == 8 ? opt8bits : opt16bits).SetValue(true);
    (r.modWave.RecordImmediate ? optRecordImmediate : optRecordProgrammed).Choose();
    (s.AutoSave ? Option11 : Option10).SetValue(true);
}

void RecorderSettingsDialog::ChooseRate(int rate) { r.modWave.settings.CaptureRate = rate; }
// The setting is a 16-bit field; the buttons pass only 1 or 2, so the cast loses nothing.
void RecorderSettingsDialog::ChooseChannels(int channels) {
    r.modWave.settings.CaptureChannels = static_cast<std::int16_t>(channels);
}
void RecorderSettingsDialog::ChooseBits(int bits) { r.modWave.settings.CaptureBits = static_cast<std::int16_t>(bits); }

// The programmed times are kept, so a later switch back finds them again and replaces them only if
// the start has passed.
void RecorderSettingsDialog::optRecordImmediate_Click() {
    r.modWave.RecordImmediate = true;
    for (ui::Control* c : {static_cast<ui::Control*>(&TimesFrame), static_cast<ui::Control*>(&SavingFrame),
                           static_cast<ui::Control*>(&lblTimes)})
        c->SetVisible(false);
    r.cmdRecord.SetEnabled(true);
}

// The counterpart of optRecordImmediate_Click: it shows the times and saving parts and locks the
// record button, which stays locked until manual recording is chosen.
void RecorderSettingsDialog::optRecordProgrammed_Click() {
    r.modWave.RecordImmediate = false;
    for (ui::Control* c : {static_cast<ui::Control*>(&TimesFrame), static_cast<ui::Control*>(&SavingFrame),
                           static_cast<ui::Control*>(&lblTimes)})
        c->SetVisible(true);
    r.cmdRecord.SetEnabled(false);
    const RecorderTime now = r.Now();
    // Only a start that has passed is replaced, and the stop then moves with it. At 10:00 a start
    // of 9:50 becomes 10:15 with a stop of 10:30; a start of 10:05 is left alone together with its
    // stop.
    if (r.modWave.RecStartTime < now) {
        r.modWave.RecStartTime = now + kQuarterHour;
        r.modWave.RecStopTime = r.modWave.RecStartTime + kQuarterHour;
    }
}

// An empty or unreadable answer leaves both times as they were. A readable one sets the start and,
// where needed, the stop, so that the stop never lies before the start afterwards.
void RecorderSettingsDialog::cmdStartTime_Click() {
    WaveModule& w = r.modWave;
    ui::Services& desk = Env().Desktop();
    const std::string answer = desk.InputBox("Enter start time recording", "Start time", DateTimeText(w.RecStartTime));
    if (answer.empty()) return;
    const auto at = ParseDateTime(answer);
    if (!at) {
        desk.MsgBox("The date/time you entered was not valid!");
        return;
    }
    // A past time is answered with a proposal instead of being refused: at 14:00 an entry of 13:30
    // gives the message and a start of 14:15. An entry equal to the present moment is accepted.
    if (*at < r.Now()) {
        desk.MsgBox("Recording events in the past is not possible...");
        w.RecStartTime = r.Now() + kQuarterHour;
    } else {
        w.RecStartTime = *at;
    }
    // With a start of 14:15 a stop of 14:10 becomes 14:30, while a stop of 14:40 stays.
    if (w.RecStopTime < w.RecStartTime) w.RecStopTime = w.RecStartTime + kQuarterHour;
}

void RecorderSettingsDialog::cmdStopTime_Click() {
    WaveModule& w = r.modWave;
    ui::Services& desk = Env().Desktop();
    // Only the text offered in the box: with a start of 14:15 and a stop of 14:00 it reads 14:30.
    // The stored stop does not change until a readable answer comes back.
    const RecorderTime proposal = w.RecStopTime < w.RecStartTime ? w.RecStartTime + kQuarterHour : w.RecStopTime;
    const std::string answer = desk.InputBox("Enter stop time recording", "Stop time", DateTimeText(proposal));
    if (answer.empty()) return;
    const auto at = ParseDateTime(answer);
    if (!at) {
        desk.MsgBox("The time you entered was not valid!");
        return;
    }
    // Measured against the start time, not the clock, so the start should be entered first.
    if (*at >= w.RecStartTime) {
        w.RecStopTime = *at;
    } else {
        desk.MsgBox("The stop time has to be later then the start time!");
        // The replacement is shorter than the quarter hour used elsewhere: with a start of 14:15
        // an entry of 14:10 gives a stop of 14:20.
        w.RecStopTime = w.RecStartTime + kFiveMinutes;
    }
}

// The stored name is offered as the default, so confirming it unchanged keeps it.
void RecorderSettingsDialog::cmdFileName_Click() {
    WaveModule& w = r.modWave;
    w.settings.AutoSaveFileName =
        Env().Desktop().InputBox("Filename: ", "Filename for automatic saving", w.settings.AutoSaveFileName);
}

}  // namespace audio
