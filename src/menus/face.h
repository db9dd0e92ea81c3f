#pragma once
// What the other subsystems call of the popup-menu subsystem of the main window (the ticks
// reset at start-up, the title bar's link label, the full-text menu's key-sentence caption),
// and the settings its menus hold. Its inside is menus/menus.h, for the subsystem's own
// files and tests; the popup-menu window itself is menus/form2.h.
#include <memory>
#include <string>

namespace app {
class MainForm;
}

namespace menus {

class Form4;

class Menus {
public:
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;
    virtual ~Menus() = default;

    // Binds the settings icons, the link label and Form4's menu (once every subsystem exists).
    virtual void BindHandlers() = 0;

    // Start-up, before the saved settings are applied: loads the menu window and clears
    // the ticks its menus carry at creation, leaving every speed menu on normal speed.
    virtual void ResetMenuTicks() = 0;

    // The title bar's link label looks pressed while a button is held; on release "更多"
    // pops up Form4's menu and "语音" shows the engine chooser.
    virtual void RegLabel_MouseDown(int button, int shift, double x, double y) = 0;
    virtual void RegLabel_MouseUp(int button, int shift, double x, double y) = 0;

    // --- Settings chosen in the popup menus (each choice group stores its value here) ---
    int SetFraction = 60;    // dictation pass mark
    int CueOrderMode = 1;    // hint order 1 or 2
    int WordStudyIndex = 0;  // word-list study mode 0 .. 3
    int RecordMode = 1;      // recording engine 1 or 2
    std::string TM10 = "0";  // after full-text reading: "0" stop, "1" again, "2" next lesson
    int DicIndex = 0;        // web dictionary 0 .. 3

    // The hidden window of the "更多" and "视频窗口" menus (menus/form4.h), owned by the inside.
    menus::Form4& Form4;

protected:
    explicit Menus(menus::Form4& moreMenus) : Form4(moreMenus) {}
};

// The popup-menu subsystem of window `form`.
std::unique_ptr<Menus> MakeMenus(app::MainForm& form);

// The caption of the full-text menu's key-sentence item for the current sentence: whether
// choosing it makes the sentence a key sentence or stops it being one.
void SetKeySenCaption(app::MainForm& m);

}  // namespace menus
