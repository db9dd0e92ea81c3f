#pragma once
// The inside of the audio subsystem: its handlers, private procedures and own state, for
// audio's own files and tests. Other subsystems call it through audio/face.h.
#include <memory>
#include <string>
#include <string_view>

#include "audio/face.h"

namespace ui {
class TextBox;
}

namespace audio {

class Inside final : public Audio {
public:
    explicit Inside(app::MainForm& form);
    ~Inside() override;

    // The face's procedures.
    void BindHandlers() override;
    bool BackupEngine() const override;
    void VoiceOpen() override;
    void VoiceClose() override;
    void VoiceSetPosition() override;
    void VoiceGetPosition() override;
    void VoicePlay() override;
    void VoicePause() override;
    void CloseTimer() override;
    void StopLessonPlayback() override;
    void SenPlaySound() override;
    void NoticeUnopenedRecording() override;
    void NoteLateOpenFailure(const std::string& url) override;
    void VoiceSet() override;
    void NoteVoiceSet() override;
    void ShowVolumeDialog(ui::Form* owner) override;
    void PlayUiSound(std::string_view file) override;
    void ReadWord() override;
    void WordSoundOpen() override;
    void WordSoundStop() override;
    void PlayWordFile(const std::string& file) override;
    void WordSoundDir() override;
    void SenSoundDir() override;
    void WindowsMediaPlayer2_PlayStateChange() override;
    void ChangePlayMode() override;
    void ShowBackupVideoWindow() override;
    void RepeatTimer_Timer(int modeIndex) override;
    void ReadCountMenu_Click(int modeIndex, int item) override;
    void IntervalMenu_Click(int modeIndex, int item) override;
    void LoadAudioRecorder() override;
    void StopRecordingEngine() override;
    bool OpenRecordingDevice() override;
    void AllReadCom() override;
    void AllNextSen() override;
    void SetRateMenu() override;
    void Label1_MouseDown(int index, int button, int shift, double x, double y) override;
    platform::MediaPlayer* LessonMediaPlayer() const override;
    platform::MediaPlayer* WordMediaPlayer() const override;

    // --- Sentence player ---
    // The lesson player of the engine in force holds a recording: the last VoiceOpen worked.
    bool LessonRecordingOpen() const;

    // --- Word sounds ---
    void MMControl3_Done();

    // --- Engine switch ---
    void Option3_MouseUp(int button, int shift, double x, double y);
    void Option4_MouseUp(int button, int shift, double x, double y);

    // --- Sentence-end watcher and repeat timers ---
    void ReadTimer_Timer();
    void Timer11_Timer();
    void Timer19_Timer();

    // --- The learner's recording (recording.cpp) ---
    void RecordCommand_Click();
    void RecordStopCommand_Click();
    void UserVoiceCommand_Click();
    void SenRecSet_Click(int index);

    // --- Full-text reading (full_text_reading.cpp) ---
    void AllReadLesson_Click() { AllReadCom(); }
    void PauseReadLesson_Click() { PauseReadCom(); }
    void PauseReadCom();        // pauses, or continues where the reading stood
    void bjk_Click(int index);  // 2: Chinese reading after the repeats on or off; 3: its settings
    void ReadThisWord_Click() { ReadWord(); }
    bool FullTextReading() const;  // the caption of AllReadLesson says reading is on
    void HoldFullTextReading();    // a reading on waits for "继续朗读"

    // --- Playback speed and A-B repeat (speed_and_ab.cpp) ---
    void ABReadCommand_MouseDown(int button, int shift, double x, double y);
    void ABReadCommand_MouseMove(int button, int shift, double x, double y);

    // --- Voice-timing panel and the pop-up panels' buttons (voice_timing.cpp, popup_buttons.cpp) ---
    void Command12_Click(int element);
    // The two time boxes into the current record (and its whole-lesson copy), then the lesson saved.
    void WriteSenTimes();

private:
    // The speed, read-count, interval and full-text-end menus (playback_menus.cpp).
    void BindPlaybackMenus();
    // The windows the face names, built before it (audio.cpp).
    struct Windows;
    Inside(app::MainForm& form, std::unique_ptr<Windows> windows);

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
    void DesignNoteImportTip();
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

    std::unique_ptr<Windows> windows_;
    std::string unopenedRecording_;  // the file the last VoiceOpen could not open
    std::string noticedRecording_;   // the unopened file the learner was last told of

    app::MainForm& m;
};

// The inside of `audio`, which MakeAudio built (for audio's own tests).
inline Inside& InsideOf(Audio& audio) { return static_cast<Inside&>(audio); }

}  // namespace audio
