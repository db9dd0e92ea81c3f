#pragma once
// The modes subsystem: the study-mode switch and the tab strip, focus routing, the key
// dispatcher with its function and hint keys, the delay timers shared by the modes and
// the clickable labels.
namespace app {
class MainForm;
}

namespace modes {

class Modes {
public:
    explicit Modes(app::MainForm& form);
    Modes(const Modes&) = delete;
    Modes& operator=(const Modes&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    // --- Mode switch (mode_select.cpp) ---
    // Makes the window agree with ModeIndex: the mode's panel shown and the others hidden,
    // pop-ups of other modes hidden, the video output chosen, the hint box and the
    // per-mode state reset, every pending repeat stopped. A dictation mode becomes the one
    // of WriteMode, and the video mode on a course without video becomes full-text browse.
    void ModeSelect();
    // Puts the tab highlight around the tab of ModeIndex.
    void MoveTabMarker();

    // --- Tabs and focus (tabs.cpp) ---
    // The learner's way into a mode: the tab of mode `index` clicked.
    void TabImage_Click(int index);
    // The keyboard focus to the input control of ModeIndex; nothing while the window is
    // minimised or when the control cannot take it.
    void SetModeFocus();
    void SetFocusTimer_Timer();

    // --- Keys (key_dispatcher.cpp, function_keys.cpp, hint_keys.cpp) ---
    // The window sees every key before its focused control and never changes or consumes it.
    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyUp(int& keyCode, int shift);
    // The hint keys F1 (112) to F5 (116).
    void CueKeyDown(int keyCode);
    // The word of token `index` of the current sentence looked up into the word panel's labels.
    void LookUpCueWord(int index);
    void PlaceCueBoxUnderBackText();
    void KeepCueBoxInside();
    // The first F5 on a word: a word hint counted and its cost taken from the score.
    void TakeWordCuePenalty();
    // The hint box at its width for a new word, every row back to its placeholder.
    void ResetHintBox();
    // The hint box's value of key F1 to F5 written from the word panel (the letters: the
    // first HintBoxLetterCount); the direct letter step adds one letter, back to one after the whole word.
    void WriteCueValue(int key);
    void LetterStep();
    // The exercises' go-on step: the next sentence while there is one, else the lesson-end action.
    void GoOn();

    // --- Delay timers (delay_timer_steps.cpp) ---
    // The step of element `index` of Timer25.
    void Timer25_Timer(int index);
    // The video set-up a lesson load and the first maximise end with: the video size of a
    // maximised window, the course tree, the option strip and the video output.
    void VideoSetupSteps();

    // --- Clickable labels (clickable_labels.cpp) ---
    void Label1_Click(int index);

    // Read counts (ReadCountMenu values) and interval codes (IntervalCode values) of the
    // modes with a repeat timer; each mode's row names its pair. A saved count keeps its
    // fraction, as the settings file holds it.
    double AllReadCount = 1, SenReadCount = 1, WriteReadCount = 1, RecordReadCount = 1,
        PenReadCount = 1, ClickReadCount = 1, OrderReadCount = 1, BackReadCount = 1,
        MiniReadCount = 1;
    double Timer5Interval = 10, Timer3Interval = 10, Timer4Interval = 10, RecordInterval = 2000,
           Timer7Interval = 10, Timer6Interval = 10, Timer9Interval = 10, Timer10Interval = 10,
           Timer12Interval = 10;

    // Held-key flags: set by the key-down of Shift or Ctrl, cleared by the key-up of any key.
    bool ShiftDown = false;   // a click files the sentence in the notebook
    bool CtrlDown = false;    // F9 toggles the playback speed
    bool SenSetWord = false;  // key-word marking in the sentence panels
    bool AllSetWord = false;  // key-sentence and key-word marking in the full text
    // 1 after every key-up, 0 after Right and F8: a held key's repeats stop at a finished sentence.
    int KeyReleased = 0;

private:
    void LoadOwnElements();
    void LoadDelayTimers();
    void LoadClickableLabels();
    // The tab strip at its design geometry (tab_strip.cpp).
    void BuildTabStrip();
    void ShowModePanel();
    void PlaceVideoOutput(bool videoCourse);
    void ShowTestProgress();
    void EnterMode(int index);

    // Keys and events do nothing while a lesson loads (a download lets events run).
    bool LessonLoading() const;
    // The branches of the key dispatcher.
    void BackspaceKey();
    void SpaceKey();
    void PageUpKey();
    void PageDownKey();
    void HomeKey();
    void LeftKey();
    void UpKey();
    void RightKey();
    void DownKey();
    void KeyDownTail(int keyCode);
    // Free spelling keeps the focus in its box after a sentence key.
    void RefocusFreeSpelling();
    bool Practice() const;  // WriteTestMode 0
    void EmptyFillInBox();
    void WordDictationBack();
    void F6Key();
    void F7Key();
    void F8Key();
    void F9Key();
    void F10Key();
    void F11Key();
    void F12Key();
    void ToggleSpeed();
    // Hint keys: the token the key hints, whether it names a word of the current sentence, the
    // opening steps of each mode, the letter steps and the values written.
    int CueToken() const;
    bool CueTokenIsWord() const;
    void OpenDictationCue();
    void OpenBackCue();
    void OpenRecallCue();
    void OpenCueOfMode();  // the hint box of the mode in force
    void OpenFillInCue();
    void FillInLetterStep();
    void ShowCueBox();
    void HintBoxKey(int key);
    void OtherModeKey(int key);
    void F5Key();
    void F5FirstPress();
    void F5SecondPress();
    // Delay-timer steps that take more than a line.
    void RecordWordStep();
    void BackResetStep();
    void SetWordReadIcon(const char* picture);
    void VideoSetupStep();
    void FullScreenStep();
    // Clickable labels.
    void ShowHelp(int label);
    void SwitchToBackupEngine();
    void RevealSentenceChinese();
    void ToggleRecordMeaning();
    void ShowWordFormHelp();
    void TypePronDigit(int label);

    app::MainForm& m;
};

}  // namespace modes
