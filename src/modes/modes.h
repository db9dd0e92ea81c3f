#pragma once
// The modes subsystem: the study-mode switch and the tab strip, focus routing, the key
// dispatcher and the delay timers shared by the modes.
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

    void SetModeFocus() {}  // PENDING: gives the focus to the input control of the current mode

    // Read counts (ReadCountMenu values) and interval codes (IntervalCode values) of the
    // modes with a repeat timer; each mode's row names its pair.
    int AllReadCount = 1, SenReadCount = 1, WriteReadCount = 1, RecordReadCount = 1,
        PenReadCount = 1, ClickReadCount = 1, OrderReadCount = 1, BackReadCount = 1,
        MiniReadCount = 1;
    double Timer5Interval = 10, Timer3Interval = 10, Timer4Interval = 10, RecordInterval = 2000,
           Timer7Interval = 10, Timer6Interval = 10, Timer9Interval = 10, Timer10Interval = 10,
           Timer12Interval = 10;

private:
    void LoadOwnElements();
    // The tab strip at its design geometry (tab_strip.cpp).
    void BuildTabStrip();
    void ShowModePanel();
    void PlaceVideoOutput(bool videoCourse);
    void ResetHintBox();
    void ShowTestProgress();

    app::MainForm& m;
};

}  // namespace modes
