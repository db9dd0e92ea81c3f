/*
 * Puts the audio subsystem together and connects its controls to their handlers. MakeAudio builds
 * an Inside, whose constructor first creates the five windows, hands references to them to the
 * Audio base, and then prepares multimedia controls, timers and panels. The handlers here are
 * attached later, by BindHandlers, on the finished object. They capture that object, so it must
 * stay alive while the controls can raise events.
 */
#include "audio/audio.h"

#include <utility>

#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "app/controls/popup_buttons.h"
#include "app/main_form.h"
#include "app/panel_design.h"
#include "audio/ab_repeat_controls.h"
#include "audio/ab_tip_controls.h"
#include "audio/audio_elements.h"
#include "audio/audio_recorder.h"
#include "audio/engine_controls.h"
#include "audio/menu_entries.h"
#include "audio/playback_rules.h"
#include "audio/voice_windows.h"
#include "audio/volume_dialog.h"
#include "menus/form2.h"
#include "modes/mode_table.h"
#include "platform/services.h"
#include "reading/sentence_record_controls.h"
#include "reading/sentence_row_controls.h"
#include "video/video_form.h"

namespace audio {

namespace {
constexpr int kWatcherMs = 10;
constexpr int kTimer11Ms = 1000, kTimer19Ms = 50;
constexpr double kEngineChooserWidth = 3600, kEngineChooserHeight = 2100;
}  // namespace

// The base keeps only references; the windows themselves are owned by Inside through windows_.
Audio::Audio(video::VideoForm& playerWindow, EnglishVoiceForm& form7, ChineseVoiceForm& form16, VolumeDialog& form17,
             AudioRecorder& recorder)
    : videoForm(playerWindow), Form7(form7), Form16(form16), Form17(form17), audioRecorder(recorder) {}

Audio::~Audio() = default;

std::unique_ptr<Audio> MakeAudio(app::MainForm& form) { return std::make_unique<Inside>(form); }

// Built before the face, which names them, so its references bind to whole windows.
struct Inside::Windows {
    explicit Windows(app::MainForm& form)
        : videoForm(form.env, form),
          Form7(form.env, form),
          Form16(form.env, form),
          Form17(form.env, form),
          audioRecorder(form.env, form) {}

    video::VideoForm videoForm;
    EnglishVoiceForm Form7;
    ChineseVoiceForm Form16;
    VolumeDialog Form17;
    AudioRecorder audioRecorder;
};

// The bundle is made as an argument of the delegated constructor because the Audio base, which is
// initialised before any member of Inside, already needs the windows.
Inside::Inside(app::MainForm& form) : Inside(form, std::make_unique<Windows>(form)) {}

// The base reads through the windows parameter before windows_ takes it over by move. Only the
// pointer moves, not the Windows object, so the references given to the base remain valid.
Inside::Inside(app::MainForm& form, std::unique_ptr<Windows> windows)
    : Audio(windows->videoForm, windows->Form7, windows->Form16, windows->Form17, windows->audioRecorder),
      windows_(std::move(windows)),
      m(form) {
    // Without a factory the three controls are not created here, which is why OpenRecordingDevice
    // and BindHandlers test for null before use.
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

void Inside::BuildEngineChooser() {
    // The title strip, then the frame of the two engines, one option under the other.
    ui::PictureBox& chooser = m.engine.EnginePicture;
    chooser.SetVisible(false);
    chooser.SetWidth(kEngineChooserWidth);
    chooser.SetHeight(kEngineChooserHeight);
    // Made one after the other: as arguments of one call their order would be the compiler's.
    ui::Label& band = m.popupButtons.PanelTitleBand.LoadIfMissing(app::PopupButtonControls::kEngineTitleBand);
    ui::Label& title = m.Label1.LoadIfMissing(audio::EngineControls::kEngineTitleLabel);
    app::PlaceTitleStrip(chooser, band, title, "选择发音引擎");
    ui::Button& close = m.popupButtons.Command12.LoadIfMissing(audio::AudioElements::kEngineCloseCommand);
    app::PlaceCloseButton(chooser, close);
    // The frame leaves a margin of 240 at the left, right and bottom: 240 + 3120 = 3360 of the
    // width 3600, and 645 + 1215 = 1860 of the height 2100.
    app::PlaceIn(m.engine.EngineFrame, chooser, 240, 645, kEngineChooserWidth - 480, 1215);
    m.engine.EngineFrame.SetCaption("发音引擎");
    app::PlaceIn(m.engine.Option4, m.engine.EngineFrame, 360, 360, 1800, 300);
    m.engine.Option4.SetCaption("默认引擎");
    app::PlaceIn(m.engine.Option3, m.engine.EngineFrame, 360, 780, 1800, 300);
    m.engine.Option3.SetCaption("备用引擎");
    m.engine.Option4.SetValue(true);
    // Nothing has played yet: the A-B button refuses until a sentence starts.
    m.abRepeat.ABReadCommand.SetForeColor(kPausedColour);
    m.abRepeat.ABTipLabel.SetContainer(&m.abTip.ABTip);
}

// Defined here, where Windows is a complete type, because destroying windows_ needs its full
// definition.
Inside::~Inside() = default;

// The video form keeps ownership; callers get a borrowed pointer, null while no player is held.
platform::MediaPlayer* Inside::LessonMediaPlayer() const { return videoForm.LessonPlayer.get(); }
platform::MediaPlayer* Inside::WordMediaPlayer() const { return videoForm.WindowsMediaPlayer2.get(); }

// Readies MMControl1 for Recorder.wav in the program folder. The result is false when there is no
// control or the open command fails.
bool Inside::OpenRecordingDevice() {
    if (!MMControl1) return false;
    platform::MultimediaControl& device = *MMControl1;
    device.Notify = false;
    // Commands finish before they return, so the result of open below is already final.
    device.Wait = true;
    device.Shareable = false;
    device.DeviceType = "WaveAudio";
    // Closes what an earlier call left open before the file name changes; the result is ignored
    // because there may be nothing to close.
    device.Command("close");
    device.FileName = m.programFolder.Resolve("\\Recorder.wav").string();
    return device.Command("open");
}

void Inside::LoadDelayTimers() {
    // The elements of the delay-timer array are the study modes' (Timer25_Timer).
    m.audioTimers.ReadTimer.SetEnabled(false);
    m.audioTimers.ReadTimer.SetInterval(kWatcherMs);
    for (ui::Timer* t :
         {&m.audioTimers.Timer3, &m.audioTimers.Timer4, &m.audioTimers.Timer5, &m.audioTimers.Timer6,
          &m.audioTimers.Timer7, &m.audioTimers.Timer9, &m.audioTimers.Timer10, &m.audioTimers.Timer12}) {
        t->SetEnabled(false);
        t->SetInterval(kMinTimerIntervalMs);
    }
    m.loaderTimers.Timer11.SetEnabled(false);
    m.loaderTimers.Timer11.SetInterval(kTimer11Ms);
    m.loaderTimers.Timer19.SetEnabled(false);
    m.loaderTimers.Timer19.SetInterval(kTimer19Ms);
}

void Inside::BindHandlers() {
    m.audioTimers.ReadTimer.Tick = [this] { ReadTimer_Timer(); };
    // The repeat timers; word-in-sentence study's is an element of the delay-timer array,
    // whose one handler runs it.
    for (const modes::ModeRow& row : modes::Rows()) {
        // Copied so that the handler keeps the number after the loop has moved on. Should two rows
        // give one timer, the later row's handler replaces the earlier one.
        const int modeIndex = row.mode;
        ui::Timer* t = row.repeatTimer(m);
        // A mode without a repeat timer gives null and is skipped.
        if (t && t != &m.loaderTimers.RecordSenTimer()) t->Tick = [this, modeIndex] { RepeatTimer_Timer(modeIndex); };
    }
    m.loaderTimers.Timer11.Tick = [this] { Timer11_Timer(); };
    m.loaderTimers.Timer19.Tick = [this] { Timer19_Timer(); };
    m.engine.Option3.MouseUp = [this](int b, int s, double x, double y) { Option3_MouseUp(b, s, x, y); };
    m.engine.Option4.MouseUp = [this](int b, int s, double x, double y) { Option4_MouseUp(b, s, x, y); };
    // The result is dropped, so a sound that failed takes the same path as one that ended.
    if (MMControl3) MMControl3->Done = [this](platform::NotifyResult) { MMControl3_Done(); };
    AudioMenusOf(m.form2).bjk.Click = [this](int i) { bjk_Click(i); };
    AudioMenusOf(m.form2).SenRecSet.Click = [this](int i) { SenRecSet_Click(i); };
    m.sentenceRecord.RecordCommand.Click = [this] { RecordCommand_Click(); };
    m.sentenceRecord.RecordStopCommand.Click = [this] { RecordStopCommand_Click(); };
    m.sentenceRow.UserVoiceCommand.Click = [this] { UserVoiceCommand_Click(); };
    AudioMenusOf(m.form2).AllReadLesson.Click = [this] { AllReadLesson_Click(); };
    AudioMenusOf(m.form2).PauseReadLesson.Click = [this] { PauseReadLesson_Click(); };
    AudioMenusOf(m.form2).ReadThisWord.Click = [this] { ReadThisWord_Click(); };
    m.popupButtons.Command12.Click = [this](int i) { Command12_Click(i); };
    m.abRepeat.ABReadCommand.MouseDown = [this](int b, int s, double x, double y) {
        ABReadCommand_MouseDown(b, s, x, y);
    };
    m.abRepeat.ABReadCommand.MouseMove = [this](int b, int s, double x, double y) {
        ABReadCommand_MouseMove(b, s, x, y);
    };
    BindPlaybackMenus();
}

}  // namespace audio
