#pragma once
// The modes subsystem: study-mode switch, focus routing and the key dispatcher.
namespace app {
class MainForm;
}

namespace modes {

class Modes {
public:
    explicit Modes(app::MainForm& form) : m(form) {}
    Modes(const Modes&) = delete;
    Modes& operator=(const Modes&) = delete;

    void ModeSelect() {}  // PENDING: shows the panel of ModeIndex and hides the others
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
    [[maybe_unused]] app::MainForm& m;
};

}  // namespace modes
