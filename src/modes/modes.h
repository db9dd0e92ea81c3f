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

private:
    [[maybe_unused]] app::MainForm& m;
};

}  // namespace modes
