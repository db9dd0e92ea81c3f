#pragma once
// The popup-menu subsystem's procedures of the main window and the settings its menus hold.
#include <string>

namespace app {
class MainForm;
}

namespace menus {

class Menus {
public:
    explicit Menus(app::MainForm& form) : m(form) {}
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    // Start-up, before the saved settings are applied: loads the menu window and clears
    // the ticks its menus carry at creation, leaving every speed menu on normal speed.
    void mlt();

    // --- Settings chosen in the popup menus (each choice group stores its value here) ---
    int SetFraction = 60;             // dictation pass mark
    int CueOrderMode = 1;             // hint order 1 or 2
    int WordStudyIndex = 0;           // word-list study mode 0 .. 3
    int RecordMode = 1;               // recording engine 1 or 2
    std::string TM10 = "0";           // after full-text reading: "0" stop, "1" again, "2" next lesson
    int DicIndex = 0;                 // web dictionary 0 .. 3

private:
    app::MainForm& m;
};

}  // namespace menus
