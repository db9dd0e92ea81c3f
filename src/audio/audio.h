#pragma once
// The audio subsystem: the sentence player on either engine, the lesson media set-up and
// volumes, word sounds, the engine switch, the sentence-end watcher and the repeat timers.
// Procedures take no arguments; callers set the main window's state (above all CurrentSentence, StretchStart, StretchEnd,
// GetCurrentPath) first. The engine in force is read from Option3 at every call.
#include <memory>
#include <string>
#include <string_view>

#include "audio/audio_recorder.h"
#include "audio/playback_rules.h"
#include "audio/voice_windows.h"
#include "audio/volume_dialog.h"
#include "platform/multimedia_control.h"
#include "video/video_form.h"

namespace app {
class MainForm;
}
namespace ui {
class TextBox;
}
namespace audio {

class Audio {
public:
    explicit Audio(app::MainForm& form);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    // --- Sentence player ---
    bool BackupEngine() const;  // Option3 ticked
    void VoiceOpen();
    void VoiceClose();
    void VoiceSetPosition();
    void VoiceGetPosition();
    void VoicePlay();
    void VoicePause();
    void CloseTimer();
    void SenPlaySound();
    // The lesson player of the engine in force holds a recording: the last VoiceOpen worked.
    bool LessonRecordingOpen() const;
    // Tells the learner, once, which recording the last VoiceOpen could not open; nothing
    // when it opened, or when the learner was told of that file already.
    void NoticeUnopenedRecording();
    // The lesson player could not open, after all, a recording it had taken on before it
    // could open it: the learner is told, as when the open fails at once.
    void NoteLateOpenFailure(const std::string& url);

    // --- Lesson media set-up and volumes ---
    void VoiceSet();
    void NoteVoiceSet();
    // Shows the volume dialog, not modal (the tools-menu path refuses under the backup engine).
    void ShowVolumeDialog(ui::Form* owner);

    // --- Word sounds ---
    // An interface sound of the program folder ("\SETTING\Sound\..."), played without waiting.
    void PlayUiSound(std::string_view file);
    void ReadWord();
    void WordSoundOpen();
    void WordSoundStop();
    // A word recording restarted in the word player of the engine in force; a missing file
    // plays nothing.
    void PlayWordFile(const std::string& file);
    void WordSoundDir();
    void SenSoundDir();
    void WindowsMediaPlayer2_PlayStateChange();
    void MMControl3_Done();

    // --- Engine switch ---
    void Option3_MouseUp(int button, int shift, double x, double y);
    void ChangePlayMode();
    // The backup engine draws a video lesson into the video panel in video mode and into
    // the floating window Picture13 in every other mode.
    void ShowBackupVideoWindow();
    void Option4_MouseUp(int button, int shift, double x, double y);

    // --- Sentence-end watcher and repeat timers ---
    void ReadTimer_Timer();
    // The one rule of the nine repeat timers; the timer, read count and end action are
    // the mode's row (modes/mode_table.h).
    void RepeatTimer_Timer(int modeIndex);
    void Timer11_Timer();
    void Timer19_Timer();
    // A click on item k of a mode's read-count or interval menu (the menu window ticks).
    void ReadCountMenu_Click(int modeIndex, int item);
    void IntervalMenu_Click(int modeIndex, int item);

    // --- The learner's recording (recording.cpp) ---
    void LoadAudioRecorder();  // the hidden recorder window, the second recording engine
    void RecordCommand_Click();
    void RecordStopCommand_Click();
    void UserVoiceCommand_Click();
    void SenRecSet_Click(int index);
    // The engine in use stops recording and the buttons go back to idle (the lesson plays on).
    void StopRecordingEngine();

    // --- Full-text reading (full_text_reading.cpp) ---
    void AllReadLesson_Click() { AllReadCom(); }
    void PauseReadLesson_Click() { PauseReadCom(); }
    void AllReadCom();    // starts full-text reading from sentence 1, or stops it there
    void PauseReadCom();  // pauses, or continues where the reading stood
    // The full-text advance rule after a sentence's plays, then the page's auto-scroll.
    void AllNextSen();
    void bjk_Click(int index);  // 2: Chinese reading after the repeats on or off; 3: its settings
    void ReadThisWord_Click() { ReadWord(); }
    bool FullTextReading() const;  // the caption of AllReadLesson says reading is on

    // --- Playback speed and A-B repeat (speed_and_ab.cpp) ---
    // Applies the menu window's PlaySpeed: every speed menu ticked alike, the lesson
    // player's rate, the current sentence again from its start. Refused on the backup engine.
    void SetRateMenu();
    void ABReadCommand_MouseDown(int button, int shift, double x, double y);
    void ABReadCommand_MouseMove(int button, int shift, double x, double y);

    // --- Voice-timing panel and the pop-up panels' buttons (voice_timing.cpp, popup_buttons.cpp) ---
    void Command12_Click(int element);
    // Presses on Label1's elements 123, 124 (the panel's two point labels) and 142.
    void Label1_MouseDown(int index, int button, int shift, double x, double y);
    // The two time boxes into the current record (and its whole-lesson copy), then the lesson saved.
    void WriteSenTimes();

    // The backup engine's players on the main window, and the windows of this subsystem.
    std::unique_ptr<platform::MultimediaControl> MMControl2;  // lesson player
    std::unique_ptr<platform::MultimediaControl> MMControl3;  // word player
    // Recording engine 1 of record-and-compare, on the learner's "\Recorder.wav".
    std::unique_ptr<platform::MultimediaControl> MMControl1;
    // Opens MMControl1 on "\Recorder.wav" as a wave device (before each recording too):
    // the open reads the file when it is there and never creates or changes it. False when
    // it could not be opened.
    bool OpenRecordingDevice();
    video::VideoForm videoForm;
    EnglishVoiceForm Form7;
    ChineseVoiceForm Form16;
    VolumeDialog Form17;
    AudioRecorder audioRecorder;

    platform::MediaPlayer* LessonMediaPlayer() const { return videoForm.LessonPlayer.get(); }
    platform::MediaPlayer* WordMediaPlayer() const { return videoForm.WindowsMediaPlayer2.get(); }

    // --- Playback variables that the audio subsystem alone reads and writes ---
    // Settings value of the engine: 1 backup, 2 default (the option buttons decide at run time).
    int PlayEngine = 2;
    int WmpEnable = 0;  // 1 once the player window could make its media players
    // The lesson player's position as last read, in the unit of the engine read.
    MediaTime GetCurrentPosition;
    int PlayStateNum = 0;      // readings of the word so far in word-in-sentence study
    std::string TM13 = "1";    // readings of the Chinese sentence
    std::string TM14 = "0";    // "1": the Chinese voice reads after the repeats
    std::string TM15 = "0";    // volume mode: "0" automatic, "1" manual
    std::string TM16 = "100";  // manual sentence volume
    std::string TM17 = "100";  // manual word volume
    int TsRead = 0;     // 1 while the English voice speaks
    int InputLoad = 0;  // 1: no electronic voice for sentences without recording

private:
    // The current sentence is spoken by the English voice instead of played from the recording.
    bool SpokenWithoutRecording() const;
    void NoteOpened(bool opened);
    void LoadDelayTimers();
    void BuildEngineChooser();
    void StartSentence();  // VoiceSetPosition, VoicePlay, ReadTimer on
    void PlayFromStart();  // StartSentence, CloseTimer
    // The lesson player of the engine in force has stopped at the end of its recording.
    bool LessonPlayerAtEnd() const;
    // ... or has paused itself at the end mark it was given.
    bool LessonPlayerAtEndMark() const;
    // The end mark of a play the watcher ends: on the lesson player of the engine in force,
    // just past StretchEnd while StretchEnd lies ahead, none otherwise (so it follows a StretchEnd moved during a
    // play, as by the A-B repeat).
    void KeepEndMarkOnS2();
    void FullTextPageToTop();
    bool FirstRecordingEngine() const;
    void ShowRecordButtons(bool recording);
    void BuildVoiceAdjustPanel();
    void BuildPopupButtons();
    void VoiceTimingCommand(int element);
    void VoiceAdjustBatch();
    double PlayerSeconds();
    void TakePlayerPositionInto(ui::TextBox& box);
    bool WriteTimesIntoRecord(int sentence, const std::string& start, const std::string& end);
    void OpenNotebookAtImportedSentence();
    void RecordCurrentWordPress(int button, double x, double y);
    void FullTextAutoScroll();
    void ShowABTip(std::string_view text);
    void ShowABTip();
    void DropEndMark();
    void ChineseStep();
    void LoadEnglishVoiceOffScreen();
    void StopEnglishReading();
    void PrepareMultimediaControl(platform::MultimediaControl& c);
    void KeepTimesIn(audio::PlayEngine engine);
    void SetVolumesFor(const std::string& course, double lesson);

    std::string unopenedRecording_;  // the file the last VoiceOpen could not open
    std::string noticedRecording_;   // the unopened file the learner was last told of

    app::MainForm& m;
};

}  // namespace audio
