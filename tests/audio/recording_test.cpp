// The learner's recording on both engines, headless: the buttons through record, stop and
// play-back, failures (no capture device, a missing or damaged "\Recorder.wav", a format
// the device refuses) with one notice and idle buttons, bad stored recorder settings, the
// recorder window's unload, and the pure rules of the wave recorder.
#include <gtest/gtest.h>

#include "app/controls/audio_timers.h"
#include "audio/audio.h"
#include "audio/audio_recorder.h"
#include "audio/menu_entries.h"
#include "audio/wave_module.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "platform/wave_file.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/sentence_record_controls.h"
#include "reading/sentence_row_controls.h"
#include "support/study_window.h"

namespace audio {
namespace recording_test {

using testing_support::StudyWindow;

// These rules need no window. The alignment is bits times channels divided by 8, and the bytes per
// second are the rate times the alignment: 16 bits mono gives 2 and 110025 × 2 = 220050, 8 bits
// stereo also gives 2 and 8000 × 2 = 16000. Dates are parsed to a time value and written back, and
// the file names are built from two such values. The tests after this one drive the same recorder
// through the window's buttons.
TEST(WaveRules, FormatCommandAndNames) {
    EXPECT_EQ(CaptureFormatCommand(16, 1, 110025),
              "set capture alignment 2 bitspersample 16 samplespersec 110025 channels 1 bytespersec 220050");
    EXPECT_EQ(CaptureFormatCommand(8, 2, 8000),
              "set capture alignment 2 bitspersample 8 samplespersec 8000 channels 2 bytespersec 16000");
    // The parser takes "/" or "-" between the date's parts, and the seconds may be left out: 9:20
    // comes back as 9-20-00 in the names below.
    const auto start = ParseDateTime("2026/12/15 9:05:07");
    const auto stop = ParseDateTime("2026-12-15 9:20");
    // Both results are optional values and are dereferenced below, so a failed parse must end the
    // test here.
    ASSERT_TRUE(start && stop);
    EXPECT_EQ(DateTimeText(*start), "2026/12/15 9:05:07");
    EXPECT_EQ(ProposedSaveName(*start, *stop), "Radio_from_2026-12-15_9-05-07_to_2026-12-15_9-20-00");
    // The automatic name holds nothing a file name cannot: its "/" are left out.
    EXPECT_EQ(AutomaticSaveName(*start, *stop), "Radio_from_20261215_9.05.07_to_20261215_9.20.00.wav");
    // Refused are an empty text, a word, month 13, 30 February, a date without a time and hour 25.
    // The day is thus checked against its month and not just against 31.
    for (const char* bad : {"", "tomorrow", "2026/13/1 1:00", "2026/2/30 1:00", "2026/1/1", "2026/1/1 25:00"})
        EXPECT_FALSE(ParseDateTime(bad)) << bad;
}

// The members are public because the failure table passes the fixture to plain functions as
// LearnerRecording&, and a test class derived from it may not reach protected members through such
// a reference. Both recording engines work from the same two buttons, so the tests judge the state
// by IsRecording and Idle whatever the engine.
class LearnerRecording : public ::testing::Test {
public:
    void SetUp() override {
        // ModeSelect takes no argument and goes by ModeIndex, so the index has to be set before
        // the call.
        m.ModeIndex = modes::ModeSen;
        m.modes.ModeSelect();
        WriteRecorderFile();
        w.StopPlayback();
    }
    // The 2204 zero bytes are 1102 samples of 16 bits, about a tenth of a second of silence at
    // 11025 Hz. A failed ASSERT in here leaves only this helper, not the test that called it.
    void WriteRecorderFile() {
        platform::WaveFormat format;  // 11025 Hz mono 16-bit, as the demo's file
        ASSERT_TRUE(platform::WriteWavFile(w.fx.Path("\\Recorder.wav"), format, std::vector<std::uint8_t>(2204, 0)));
    }
    // The field is set directly, without the menu, whose choice would also disable the play-back
    // button.
    void UseEngine(int mode) { m.menus.RecordMode = mode; }
    // Both buttons are looked at, here and in Idle, so a row showing both of them or neither
    // counts as neither recording nor idle.
    bool IsRecording() const {
        return m.sentenceRecord.RecordStopCommand.Visible() && !m.sentenceRecord.RecordCommand.Visible();
    }
    bool Idle() const {
        return m.sentenceRecord.RecordCommand.Visible() && !m.sentenceRecord.RecordStopCommand.Visible();
    }
    size_t Boxes() const { return w.fx.env.services.boxes.size(); }
    platform::headless::RecorderScript& device() { return *w.fx.platform.handles.recorder; }

    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(LearnerRecording, RecordStopAndPlayBackOnBothEngines) {
    for (int engine : {1, 2, 7}) {  // any value but 1 is the recorder window
        SCOPED_TRACE(engine);
        UseEngine(engine);
        // Presenting the sentence disables the play-back button, which gives each engine's round
        // the same start: without it the button would still be enabled from the round before.
        m.presenter.ShowCurrentSen();
        EXPECT_FALSE(m.sentenceRow.UserVoiceCommand.Enabled());
        const size_t boxes = Boxes();
        m.reading.SenPlayCommand_Click();
        m.sentenceRecord.RecordCommand.Click();
        EXPECT_TRUE(IsRecording());
        EXPECT_TRUE(w.Playing());  // the lesson plays on while the learner records
        w.d.Advance(300);
        m.sentenceRecord.RecordStopCommand.Click();
        EXPECT_TRUE(Idle());
        // Stopping the recording also stops the lesson sound and its ReadTimer, and only then is
        // there something for the play-back button to play.
        EXPECT_FALSE(w.Playing());
        EXPECT_FALSE(m.audioTimers.ReadTimer.Enabled());
        EXPECT_TRUE(m.sentenceRow.UserVoiceCommand.Enabled());
        m.sentenceRow.UserVoiceCommand.Click();
        // The engines show their play-back in different places: engine 1 in the mode of
        // MMControl1, the recorder window by its cmdPlay button being disabled.
        if (engine == 1) {
            EXPECT_EQ(m.audio.MMControl1->Mode(), platform::MultimediaMode::Playing);
        } else {
            EXPECT_FALSE(m.audio.audioRecorder.cmdPlay.Enabled());
        }
        EXPECT_EQ(Boxes(), boxes);
    }
    // "\Recorder.wav" is never written.
    EXPECT_EQ(platform::ReadWavFile(w.fx.Path("\\Recorder.wav"))->samples.size(), 2204u);
}

TEST_F(LearnerRecording, FailedRecordLeavesTheButtonsIdleWithOneNotice) {
    const struct {
        const char* what;
        int engine;
        void (*spoil)(LearnerRecording&);
    } cases[] = {
        {"no capture device, engine 1", 1, [](LearnerRecording& t) { t.device().noCaptureDevice = true; }},
        {"no capture device, engine 2", 2, [](LearnerRecording& t) { t.device().noCaptureDevice = true; }},
        {"Recorder.wav missing", 1, [](LearnerRecording& t) { t.w.fx.Remove("\\Recorder.wav"); }},
        {"Recorder.wav truncated", 1,
         [](LearnerRecording& t) { t.w.fx.WriteBytes("\\Recorder.wav", "RIFF\x10\0\0\0WA"); }},
        {"Recorder.wav garbled", 1,
         [](LearnerRecording& t) { t.w.fx.WriteBytes("\\Recorder.wav", std::string(64, 'x')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Device and file are put right before each case spoils one of them. Otherwise the missing
        // device of the first rows would also fail the later ones, and the file cases would prove
        // nothing.
        device().noCaptureDevice = false;
        WriteRecorderFile();
        c.spoil(*this);
        UseEngine(c.engine);
        const size_t boxes = Boxes();
        m.sentenceRecord.RecordCommand.Click();
        EXPECT_TRUE(Idle());
        // Exactly one box more than before: neither silence nor a second notice will do. It is an
        // ASSERT because the lines below read the last box.
        ASSERT_EQ(Boxes(), boxes + 1);
        EXPECT_EQ(w.fx.env.services.boxes.back().title, "提示");
        EXPECT_EQ(w.fx.env.services.boxes.back().prompt, "无法录音：没有找到可用的录音设备或录音文件。");
        m.sentenceRecord.RecordStopCommand.Click();  // harmless
        EXPECT_TRUE(Idle());
    }
}

TEST_F(LearnerRecording, RefusedDefaultRateRecordsAt11025AndKeepsTheStoredRate) {
    // The device now takes at most 96000, which is less than the default rate of 110025, so the
    // first format is refused and the recorder falls back to 11025. The setting keeps 110025 while
    // the device, asked by command string, reports the rate really in use.
    device().highestRate = 96000;
    UseEngine(2);
    m.sentenceRecord.RecordCommand.Click();
    EXPECT_TRUE(IsRecording());
    EXPECT_EQ(m.audio.audioRecorder.modWave.settings.CaptureRate, 110025);
    auto reply = m.services.commandStrings->Send("status capture samplespersec");
    EXPECT_EQ(reply.text, "11025");
    m.sentenceRecord.RecordStopCommand.Click();
}

TEST_F(LearnerRecording, BadStoredSettingsNeverStopTheRecorder) {
    auto& store = *w.fx.platform.handles.settings;
    // Each value is bad in its own way: no number at all, a number that fits but makes no sense,
    // and one too large for its type. The 3 that turns up in CaptureChannels shows that the store
    // was read; the two defaults alone would look the same if it had not been.
    store.Set("AudioRecorder", "StartUp", "Rate", "abc");
    store.Set("AudioRecorder", "StartUp", "Channels", "3");
    store.Set("AudioRecorder", "StartUp", "Resolution", "99999999");
    UseEngine(2);
    m.sentenceRecord.RecordCommand.Click();
    EXPECT_TRUE(IsRecording());
    const RecorderSettings& s = m.audio.audioRecorder.modWave.settings;
    EXPECT_EQ(s.CaptureRate, 110025);  // no number: the default
    EXPECT_EQ(s.CaptureBits, 16);      // beyond a 16-bit value: the default
    EXPECT_EQ(s.CaptureChannels, 3);   // kept as stored; the device records mono
    m.sentenceRecord.RecordStopCommand.Click();
    // This rate is a proper number, unlike "abc", but far beyond the default. The press must still
    // end in a running recording.
    store.Set("AudioRecorder", "StartUp", "Rate", "99999999");
    m.sentenceRecord.RecordCommand.Click();
    EXPECT_TRUE(IsRecording());
    m.sentenceRecord.RecordStopCommand.Click();
}

TEST_F(LearnerRecording, PresentingASentenceStopsARunningRecording) {
    for (int engine : {1, 2}) {
        UseEngine(engine);
        m.sentenceRecord.RecordCommand.Click();
        ASSERT_TRUE(IsRecording());
        // Moving on has to end the recording without a press on the stop button. The play-back
        // button goes off as well, since what was recorded belongs to the sentence just left.
        m.reading.SenNextCommand_Click();
        EXPECT_TRUE(Idle());
        EXPECT_FALSE(m.sentenceRow.UserVoiceCommand.Enabled());
        if (engine == 1) {
            EXPECT_NE(m.audio.MMControl1->Mode(), platform::MultimediaMode::Recording);
        } else {
            EXPECT_FALSE(m.audio.audioRecorder.modWave.Recording());
        }
        // Going back to the first sentence gives the second engine's round a next sentence to move
        // to.
        m.reading.GoToFirstSentence();
    }
}

TEST_F(LearnerRecording, ChoosingAnEngineTicksItAndDisablesPlayBack) {
    // The button is enabled by hand before each choice, so that finding it disabled is the work of
    // the menu.
    m.sentenceRow.UserVoiceCommand.SetEnabled(true);
    // The menu counts from 0 and RecordMode from 1: entry 1 sets engine 2 and entry 0 sets engine
    // 1. Choosing entry 1 must also leave the recorder window loaded.
    m.form2.audio.SenRecSet.Click(1);
    EXPECT_TRUE(m.audio.audioRecorder.IsLoaded());
    EXPECT_EQ(m.menus.RecordMode, 2);
    EXPECT_EQ(m.form2.audio.SenRecSet.TickedIndex(), 1);
    EXPECT_FALSE(m.sentenceRow.UserVoiceCommand.Enabled());
    m.sentenceRow.UserVoiceCommand.SetEnabled(true);
    m.form2.audio.SenRecSet.Click(0);
    EXPECT_EQ(m.menus.RecordMode, 1);
    EXPECT_EQ(m.form2.audio.SenRecSet.TickedIndex(), 0);
    EXPECT_FALSE(m.sentenceRow.UserVoiceCommand.Enabled());
}

TEST_F(LearnerRecording, RecorderUnloadStoresItsSettingsAndEndsTheProgram) {
    m.audio.LoadAudioRecorder();
    m.audio.audioRecorder.frmSettings.Load();
    m.audio.audioRecorder.frmSettings.optRate22050.Choose();
    // The number of end requests is noted first, so that the unload can be shown to add exactly
    // one.
    const int ends = w.fx.env.services.endRequests;
    // The settings reach the store on unload. Only the rate was chosen here; the other values are
    // the ones the recorder already had, all kept as text, the switch as "True".
    m.audio.audioRecorder.Unload();
    auto& store = *w.fx.platform.handles.settings;
    EXPECT_EQ(store.Get("AudioRecorder", "StartUp", "Rate", ""), "22050");
    EXPECT_EQ(store.Get("AudioRecorder", "StartUp", "Channels", ""), "1");
    EXPECT_EQ(store.Get("AudioRecorder", "StartUp", "Resolution", ""), "16");
    EXPECT_EQ(store.Get("AudioRecorder", "StartUp", "WaveFileName", ""), "C:\\Radio.wav");
    EXPECT_EQ(store.Get("AudioRecorder", "StartUp", "WaveAutomaticSave", ""), "True");
    EXPECT_EQ(w.fx.env.services.endRequests, ends + 1);
}

TEST_F(LearnerRecording, SettingsDialogTimesAndRates) {
    m.audio.LoadAudioRecorder();
    AudioRecorder& r = m.audio.audioRecorder;
    RecorderSettingsDialog& d = r.frmSettings;
    // The dialog may have been loaded along with the recorder, so it is loaded only if it is not
    // up yet.
    if (!d.IsLoaded()) d.Load();
    for (ui::OptionButton* o : {&d.optRate44100, &d.optRate22050, &d.optRate11025, &d.optRate8000, &d.optRate6000})
        EXPECT_FALSE(o->Value());  // 110025 is none of them
    EXPECT_TRUE(d.optMono.Value());
    d.optRate8000.Choose();
    EXPECT_EQ(r.modWave.settings.CaptureRate, 8000);
    EXPECT_TRUE(d.optMono.Value());  // each frame its own group
    // Each command below asks for one text and is given the answer queued just before it, so
    // answers and calls must stay in step.
    auto& answers = w.fx.env.services.inputAnswers;
    const RecorderTime now = r.Now();
    answers.push_back("2000/1/1 0:00");  // in the past
    d.cmdStartTime_Click();
    // A start in the past is not taken: it becomes a quarter of an hour from now. The tolerance of
    // 1 allows for a second's difference between this reading of the clock and the recorder's.
    EXPECT_NEAR(r.modWave.RecStartTime, now + kQuarterHour, 1);
    EXPECT_GE(r.modWave.RecStopTime, r.modWave.RecStartTime);
    // The answer lies 60 seconds before the start. A stop before the start is replaced by the
    // start plus five minutes, which keeps the stop from ever coming first.
    answers.push_back(DateTimeText(r.modWave.RecStartTime - 60));
    d.cmdStopTime_Click();
    EXPECT_NEAR(r.modWave.RecStopTime, r.modWave.RecStartTime + kFiveMinutes, 1);
    answers.push_back(std::nullopt);  // cancelled: the name is emptied
    d.cmdFileName_Click();
    EXPECT_EQ(r.modWave.settings.AutoSaveFileName, "");
}

TEST_F(LearnerRecording, ProgrammedRecordingSavesItselfInTheProgramFolder) {
    m.audio.LoadAudioRecorder();
    AudioRecorder& r = m.audio.audioRecorder;
    r.frmSettings.optRecordProgrammed.Choose();
    // The times are in seconds and the clock moves in milliseconds. At 1500 ms the start at 1 s
    // has passed and the recording runs; at 3500 ms the stop at 3 s has passed too and it is done.
    r.modWave.RecStartTime = r.Now() + 1;
    r.modWave.RecStopTime = r.Now() + 3;
    w.d.Advance(1500);
    EXPECT_TRUE(r.modWave.ProgRunning);
    w.d.Advance(2000);
    EXPECT_TRUE(r.modWave.ProgDone);
    // The name is read only after the recording is done, then looked up in the program folder and
    // expected in the closing notice.
    const std::string name = r.modWave.settings.AutoSaveFileName;
    EXPECT_TRUE(std::filesystem::exists(w.fx.Root() / name)) << name;
    EXPECT_EQ(w.fx.env.services.boxes.back().prompt, "Recording has been saved\r\nFilename: " + name);
    EXPECT_TRUE(r.modWave.RecordImmediate);  // back to manual recording
}

}  // namespace recording_test
}  // namespace audio
