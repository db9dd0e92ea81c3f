#pragma once
// The popup-menu subsystem's procedures of the main window and the settings its menus hold.
#include <string>

#include "menus/form4.h"

namespace app {
class MainForm;
}

namespace menus {

class Menus {
public:
    explicit Menus(app::MainForm& form);
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    // Binds the settings icons, the link label and Form4's menu (once every subsystem exists).
    void BindHandlers();

    // Start-up, before the saved settings are applied: loads the menu window and clears
    // the ticks its menus carry at creation, leaving every speed menu on normal speed.
    void ResetMenuTicks();

    // The settings icon of panel `index` (0 to 9) pops that mode's settings menu up at the
    // mouse pointer; the full-text menu's key-sentence item first says what it will do.
    void Image10_Click(int index);
    // The title bar's link label looks pressed while a button is held; on release "更多"
    // pops up Form4's menu and "语音" shows the engine chooser.
    void RegLabel_MouseDown(int button, int shift, double x, double y);
    void RegLabel_MouseUp(int button, int shift, double x, double y);

    // --- Settings chosen in the popup menus (each choice group stores its value here) ---
    int SetFraction = 60;             // dictation pass mark
    int CueOrderMode = 1;             // hint order 1 or 2
    int WordStudyIndex = 0;           // word-list study mode 0 .. 3
    int RecordMode = 1;               // recording engine 1 or 2
    std::string TM10 = "0";           // after full-text reading: "0" stop, "1" again, "2" next lesson
    int DicIndex = 0;                 // web dictionary 0 .. 3

    menus::Form4 Form4;

private:
    app::MainForm& m;
};

// The caption of the full-text menu's key-sentence item for the current sentence: whether
// choosing it makes the sentence a key sentence or stops it being one.
void SetKeySenCaption(app::MainForm& m);

}  // namespace menus
