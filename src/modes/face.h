#pragma once
// What the other subsystems call of the modes subsystem (the study-mode switch and the tab
// strip, focus routing, the hint keys and the exercises' go-on step), and the state they
// read: the modes' read counts and interval codes and the held-key flags. Its inside is
// modes/modes.h, for the modes' own files and tests.
#include <memory>

namespace app {
class MainForm;
}

namespace modes {

class Modes {
public:
    Modes(const Modes&) = delete;
    Modes& operator=(const Modes&) = delete;
    virtual ~Modes() = default;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    virtual void BindHandlers() = 0;

    // --- Mode switch (mode_select.cpp) ---
    // Makes the window agree with ModeIndex: the mode's panel shown and the others hidden,
    // pop-ups of other modes hidden, the video output chosen, the hint box and the
    // per-mode state reset, every pending repeat stopped. A dictation mode becomes the one
    // of WriteMode, and the video mode on a course without video becomes full-text browse.
    virtual void ModeSelect() = 0;
    // Puts the tab highlight around the tab of ModeIndex.
    virtual void MoveTabMarker() = 0;

    // --- Tabs and focus (tabs.cpp) ---
    // The learner's way into a mode: the tab of mode `index` clicked.
    virtual void TabImage_Click(int index) = 0;
    // The keyboard focus to the input control of ModeIndex; nothing while the window is
    // minimised or when the control cannot take it.
    virtual void SetModeFocus() = 0;

    // --- Hint keys (hint_keys.cpp, key_dispatcher.cpp) ---
    // The hint keys F1 (112) to F5 (116).
    virtual void CueKeyDown(int keyCode) = 0;
    // The word of token `index` of the current sentence looked up into the word panel's labels.
    virtual void LookUpCueWord(int index) = 0;
    virtual void PlaceCueBoxUnderBackText() = 0;
    virtual void KeepCueBoxInside() = 0;
    // The first F5 on a word: a word hint counted and its cost taken from the score.
    virtual void TakeWordCuePenalty() = 0;
    // The hint box at its width for a new word, every row back to its placeholder.
    virtual void ResetHintBox() = 0;
    // The hint box's value of key F1 to F5 written from the word panel (the letters: the
    // first HintBoxLetterCount); the direct letter step adds one letter, back to one after the whole word.
    virtual void WriteCueValue(int key) = 0;
    virtual void LetterStep() = 0;
    // The exercises' go-on step: the next sentence while there is one, else the lesson-end action.
    virtual void GoOn() = 0;

    // --- Delay timers (delay_timer_steps.cpp) ---
    // The video set-up a lesson load and the first maximise end with: the video size of a
    // maximised window, the course tree, the option strip and the video output.
    virtual void VideoSetupSteps() = 0;

    // Read counts (ReadCountMenu values) and interval codes (IntervalCode values) of the
    // modes with a repeat timer; each mode's row names its pair. A saved count keeps its
    // fraction, as the settings file holds it.
    double AllReadCount = 1, SenReadCount = 1, WriteReadCount = 1, RecordReadCount = 1, PenReadCount = 1,
           ClickReadCount = 1, OrderReadCount = 1, BackReadCount = 1, MiniReadCount = 1;
    double Timer5Interval = 10, Timer3Interval = 10, Timer4Interval = 10, RecordInterval = 2000, Timer7Interval = 10,
           Timer6Interval = 10, Timer9Interval = 10, Timer10Interval = 10, Timer12Interval = 10;

    // Held-key flags: set by the key-down of Shift or Ctrl, cleared by the key-up of any key.
    bool ShiftDown = false;   // a click files the sentence in the notebook
    bool CtrlDown = false;    // F9 toggles the playback speed
    bool SenSetWord = false;  // key-word marking in the sentence panels
    bool AllSetWord = false;  // key-sentence and key-word marking in the full text

protected:
    Modes() = default;
};

// The modes subsystem of window `form`.
std::unique_ptr<Modes> MakeModes(app::MainForm& form);

}  // namespace modes
