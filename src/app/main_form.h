#pragma once
// The main window: it owns the program's shared state, all its controls (through
// MainControls) and one object per subsystem. Procedures of the subsystems mostly
// take no arguments: a caller sets the state here (above all `f`) and calls them.
#include <string>

#include "app/main_controls.h"
#include "audio/audio.h"
#include "base/paths.h"
#include "content/content.h"
#include "dictionary/dictionary.h"
#include "presenter/presenter.h"

namespace platform {
struct Services;
}

namespace app {

class MainForm : public MainControls {
public:
    MainForm(ui::Environment& env, platform::Services& services, base::ProgramFolder folder);
    ~MainForm() override;

    ui::Environment& env;
    platform::Services& services;
    // The folder that holds the program; every data path is relative to it.
    base::ProgramFolder programFolder;

    // --- Shared state (names as the program's procedures use them) ---
    std::string CurrentBook;  // title of the current course
    int LessonIndex = 1;      // lesson number within the course
    int NodeIndex = 0;        // tree node of the current lesson
    int f = 1;                // 1-based number of the current sentence
    int ModeIndex = 1;        // study mode shown
    double DpiRatio = 1;      // 96 / the screen's dpi; layout constants in twips are multiplied by it

    // --- Subsystems (constructed after every control exists) ---
    content::Content content{*this};
    dictionary::Dictionary dictionary{*this};
    audio::Audio audio{*this};
    presenter::Presenter presenter{*this};
};

}  // namespace app
