#pragma once
// The wave recorder window "AudioRecorder", never shown: the second recording engine of
// the learner's recording, with its own buttons, statistics, save and programmed recording,
// and its settings dialog frmSettings. Unloading it ends the program.
#include <cstdint>

#include "audio/wave_module.h"
#include "ui/button.h"
#include "ui/choice.h"
#include "ui/containers.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/range_controls.h"
#include "ui/timer.h"

namespace app {
class MainForm;
}

namespace audio {

class AudioRecorder;

class RecorderSettingsDialog : public ui::Form {
public:
    RecorderSettingsDialog(ui::Environment& env, AudioRecorder& recorder);

    void Form_Load();
    void ChooseRate(int rate);
    void ChooseChannels(int channels);
    void ChooseBits(int bits);
    void optRecordImmediate_Click();
    void optRecordProgrammed_Click();
    void cmdStartTime_Click();
    void cmdStopTime_Click();
    void cmdFileName_Click();

    // Option buttons, by frame, in their order from the top.
    ui::OptionButton& optRate44100 = Add<ui::OptionButton>("optRate44100");
    ui::OptionButton& optRate22050 = Add<ui::OptionButton>("optRate22050");
    ui::OptionButton& optRate11025 = Add<ui::OptionButton>("optRate11025");
    ui::OptionButton& optRate8000 = Add<ui::OptionButton>("optRate8000");
    ui::OptionButton& optRate6000 = Add<ui::OptionButton>("optRate6000");
    ui::OptionButton& optStereo = Add<ui::OptionButton>("optStereo");
    ui::OptionButton& optMono = Add<ui::OptionButton>("optMono");
    ui::OptionButton& opt8bits = Add<ui::OptionButton>("opt8bits");
    ui::OptionButton& opt16bits = Add<ui::OptionButton>("opt16bits");
    ui::OptionButton& optRecordImmediate = Add<ui::OptionButton>("optRecordImmediate");
    ui::OptionButton& optRecordProgrammed = Add<ui::OptionButton>("optRecordProgrammed");
    ui::OptionButton& Option10 = Add<ui::OptionButton>("Option10");  // "Manual" save
    ui::OptionButton& Option11 = Add<ui::OptionButton>("Option11");  // "Automatic" save
    ui::Frame& RateFrame = Add<ui::Frame>("RateFrame");
    ui::Frame& ChannelsFrame = Add<ui::Frame>("ChannelsFrame");
    ui::Frame& ResolutionFrame = Add<ui::Frame>("ResolutionFrame");
    ui::Frame& RecordingFrame = Add<ui::Frame>("RecordingFrame");
    ui::Frame& TimesFrame = Add<ui::Frame>("TimesFrame");    // "Enter times"
    ui::Frame& SavingFrame = Add<ui::Frame>("SavingFrame");  // "Saving file"
    ui::Label& lblTimes = Add<ui::Label>("lblTimes");
    ui::Button& cmdStartTime = Add<ui::Button>("cmdStartTime");
    ui::Button& cmdStopTime = Add<ui::Button>("cmdStopTime");
    ui::Button& cmdFileName = Add<ui::Button>("cmdFileName");
    ui::Button& cmdOke = Add<ui::Button>("cmdOke");

private:
    AudioRecorder& r;
};

class AudioRecorder : public ui::Form {
public:
    AudioRecorder(ui::Environment& env, app::MainForm& main);
    ~AudioRecorder() override;

    // The four operations the learner's recording uses.
    void cmdReset_Click();
    void cmdRecord_Click();
    void cmdStop_Click();
    void cmdPlay_Click();
    void cmdSave_Click();
    void cmdSettings_Click();
    void cmdWeb_Click();
    void Timer2_Timer();

    // The date-time now, on the environment's clock.
    RecorderTime Now() const;
    // Back to manual recording, as choosing it in the settings dialog does.
    void BackToManualRecording(bool hideTimes);

    WaveModule modWave;
    RecorderSettingsDialog frmSettings;
    ui::Button& cmdReset = Add<ui::Button>("cmdReset");
    ui::Button& cmdRecord = Add<ui::Button>("cmdRecord");
    ui::Button& cmdStop = Add<ui::Button>("cmdStop");
    ui::Button& cmdPlay = Add<ui::Button>("cmdPlay");
    ui::Button& cmdSave = Add<ui::Button>("cmdSave");
    ui::Button& cmdWeb = Add<ui::Button>("cmdWeb");
    ui::Button& cmdSettings = Add<ui::Button>("cmdSettings");
    ui::Slider& Slider1 = Add<ui::Slider>("Slider1");
    ui::Label& StatisticsLabel = Add<ui::Label>("StatisticsLabel");
    ui::Timer& Timer2 = Add<ui::Timer>("Timer2");
    app::MainForm& m;

private:
    void Form_Load();
    void Form_Unload();
    void ReadSettingsAgain();
    void SliderToStart();
    std::string TimesText() const;
    // A new capture recording at once, and its end; the stop gives the position reached.
    void StartRecording();
    std::int64_t StopRecording();
    void ProgrammedStart();
    void ProgrammedStop();

    double wallAtStart_;
    std::int64_t clockAtStart_;
};

}  // namespace audio
