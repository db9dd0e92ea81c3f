#pragma once
// The inside of the modes subsystem: the key dispatcher with its function and hint keys, the
// delay timers' steps, the clickable labels and the steps of the mode switch, for the modes'
// own files and tests. Other subsystems call it through modes/face.h.
#include "modes/face.h"

namespace modes {

class Inside final : public Modes {
public:
    explicit Inside(app::MainForm& form);

    // The face's procedures.
    void BindHandlers() override;
    void ModeSelect() override;
    void MoveTabMarker() override;
    void TabImage_Click(int index) override;
    void SetModeFocus() override;
    void CueKeyDown(int keyCode) override;
    void LookUpCueWord(int index) override;
    void PlaceCueBoxUnderBackText() override;
    void KeepCueBoxInside() override;
    void TakeWordCuePenalty() override;
    void ResetHintBox() override;
    void WriteCueValue(int key) override;
    void LetterStep() override;
    void GoOn() override;
    void VideoSetupSteps() override;

    // --- Focus (tabs.cpp) ---
    void SetFocusTimer_Timer();

    // --- Keys (key_dispatcher.cpp, function_keys.cpp) ---
    // The window sees every key before its focused control and never changes or consumes it.
    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyUp(int& keyCode, int shift);
    // 1 after every key-up, 0 after Right and F8: a held key's repeats stop at a finished sentence.
    int KeyReleased = 0;

    // --- Delay timers (delay_timer_steps.cpp) ---
    // The step of element `index` of Timer25.
    void Timer25_Timer(int index);

    // --- Clickable labels (clickable_labels.cpp) ---
    void Label1_Click(int index);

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

// The inside of `modes`, which MakeModes built (for the modes' own tests).
inline Inside& InsideOf(Modes& modes) { return static_cast<Inside&>(modes); }

}  // namespace modes
