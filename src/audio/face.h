#pragma once
// What the other subsystems call of the audio subsystem (the sentence player on either
// engine, the lesson media set-up and volumes, word sounds, the engine switch, the repeat
// timers, the learner's recording and full-text reading), the state they read, and its
// windows. Its inside is audio/audio.h, for audio's own files and tests.
// Procedures take no arguments; callers set the main window's state (above all
// CurrentSentence, StretchStart, StretchEnd, GetCurrentPath) first. The engine in force is
// read from Option3 at every call.
#include <memory>
#include <string>
#include <string_view>

#include "audio/media_time.h"

namespace app {
class MainForm;
}
namespace platform {
class MediaPlayer;
class MultimediaControl;
}
namespace ui {
class Form;
}
namespace video {
class VideoForm;
}

namespace audio {

class AudioRecorder;
class ChineseVoiceForm;
class EnglishVoiceForm;
class VolumeDialog;

class Audio {
public:
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    virtual ~Audio();

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    virtual void BindHandlers() = 0;

    // --- Sentence player ---
    virtual bool BackupEngine() const = 0;  // Option3 ticked
    virtual void VoiceOpen() = 0;
    virtual void VoiceClose() = 0;
    virtual void VoiceSetPosition() = 0;
    virtual void VoiceGetPosition() = 0;
    virtual void VoicePlay() = 0;
    virtual void VoicePause() = 0;
    virtual void CloseTimer() = 0;
    // Nothing of the lesson in memory plays on by itself: the player paused, the watcher, the
    // repeat timers, the word cycle's timers and the voices' hand-overs off, a full-text reading
    // paused to be continued. The program then waits for the learner.
    virtual void StopLessonPlayback() = 0;
    virtual void SenPlaySound() = 0;
    // Tells the learner, once, which recording the last VoiceOpen could not open; nothing
    // when it opened, or when the learner was told of that file already.
    virtual void NoticeUnopenedRecording() = 0;
    // The lesson player could not open, after all, a recording it had taken on before it
    // could open it: the learner is told, as when the open fails at once.
    virtual void NoteLateOpenFailure(const std::string& url) = 0;

    // --- Lesson media set-up and volumes ---
    virtual void VoiceSet() = 0;
    virtual void NoteVoiceSet() = 0;
    // Shows the volume dialog, not modal (the tools-menu path refuses under the backup engine).
    virtual void ShowVolumeDialog(ui::Form* owner) = 0;

    // --- Word sounds ---
    // An interface sound of the program folder ("\SETTING\Sound\..."), played without waiting.
    virtual void PlayUiSound(std::string_view file) = 0;
    virtual void ReadWord() = 0;
    virtual void WordSoundOpen() = 0;
    virtual void WordSoundStop() = 0;
    // A word recording restarted in the word player of the engine in force; a missing file
    // plays nothing.
    virtual void PlayWordFile(const std::string& file) = 0;
    virtual void WordSoundDir() = 0;
    virtual void SenSoundDir() = 0;
    virtual void WindowsMediaPlayer2_PlayStateChange() = 0;

    // --- Engine switch ---
    virtual void ChangePlayMode() = 0;
    // The backup engine draws a video lesson into the video panel in video mode and into
    // the floating window Picture13 in every other mode.
    virtual void ShowBackupVideoWindow() = 0;

    // --- Repeat timers ---
    // The one rule of the nine repeat timers; the timer, read count and end action are
    // the mode's row (modes/mode_table.h).
    virtual void RepeatTimer_Timer(int modeIndex) = 0;
    // A click on item k of a mode's read-count or interval menu (the menu window ticks).
    virtual void ReadCountMenu_Click(int modeIndex, int item) = 0;
    virtual void IntervalMenu_Click(int modeIndex, int item) = 0;

    // --- The learner's recording ---
    virtual void LoadAudioRecorder() = 0;  // the hidden recorder window, the second recording engine
    // The engine in use stops recording and the buttons go back to idle (the lesson plays on).
    virtual void StopRecordingEngine() = 0;
    // Opens MMControl1 on "\Recorder.wav" as a wave device (before each recording too):
    // the open reads the file when it is there and never creates or changes it. False when
    // it could not be opened.
    virtual bool OpenRecordingDevice() = 0;

    // --- Full-text reading ---
    virtual void AllReadCom() = 0;  // starts full-text reading from sentence 1, or stops it there
    // The full-text advance rule after a sentence's plays, then the page's auto-scroll.
    virtual void AllNextSen() = 0;

    // --- Playback speed, and the voice-timing panel's point labels ---
    // Applies the menu window's PlaySpeed: every speed menu ticked alike, the lesson
    // player's rate, the current sentence again from its start. Refused on the backup engine.
    virtual void SetRateMenu() = 0;
    // Presses on Label1's elements 123, 124 (the panel's two point labels) and 142.
    virtual void Label1_MouseDown(int index, int button, int shift, double x, double y) = 0;

    // The backup engine's players on the main window.
    std::unique_ptr<platform::MultimediaControl> MMControl2;  // lesson player
    std::unique_ptr<platform::MultimediaControl> MMControl3;  // word player
    // Recording engine 1 of record-and-compare, on the learner's "\Recorder.wav".
    std::unique_ptr<platform::MultimediaControl> MMControl1;

    // The windows of this subsystem, which its inside owns; a caller that reaches into one
    // includes the window's header (video/video_form.h, audio/voice_windows.h,
    // audio/volume_dialog.h, audio/audio_recorder.h).
    video::VideoForm& videoForm;
    EnglishVoiceForm& Form7;
    ChineseVoiceForm& Form16;
    VolumeDialog& Form17;
    AudioRecorder& audioRecorder;

    // The default engine's players, on the player window videoForm.
    virtual platform::MediaPlayer* LessonMediaPlayer() const = 0;
    virtual platform::MediaPlayer* WordMediaPlayer() const = 0;

    // --- Playback variables of the audio subsystem ---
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
    int TsRead = 0;            // 1 while the English voice speaks
    int InputLoad = 0;         // 1: no electronic voice for sentences without recording

protected:
    Audio(video::VideoForm& playerWindow, EnglishVoiceForm& form7, ChineseVoiceForm& form16, VolumeDialog& form17,
          AudioRecorder& recorder);
};

// The audio subsystem of window `form`.
std::unique_ptr<Audio> MakeAudio(app::MainForm& form);

}  // namespace audio
