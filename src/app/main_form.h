#pragma once
// The main window: it owns the program's shared state, all its controls (through
// MainControls) and one object per subsystem. Procedures of the subsystems mostly
// take no arguments: a caller sets the state here (above all `CurrentSentence`) and calls them.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_controls.h"
#include "app/settings_file.h"
#include "app/settings_slots.h"
#include "app/settings_texts.h"
#include "audio/media_time.h"
#include "base/paths.h"
#include "modes/mode_index.h"

namespace platform {
struct Services;
}
// The subsystems are only declared here, so that a change to one subsystem's header
// rebuilds that subsystem and its callers, not every file that knows the main window.
namespace audio {
class Audio;
}
namespace content {
class Content;
}
namespace dictation {
class Dictation;
}
namespace dictionary {
class Dictionary;
}
namespace editing {
class Editing;
}
namespace fillin {
class FillIn;
}
namespace fonts {
class Fonts;
}
namespace layout {
class Layout;
}
namespace menus {
class Form2;
class Menus;
}
namespace modes {
class Modes;
}
namespace practice {
class Practice;
}
namespace presenter {
class Presenter;
}
namespace reading {
class Reading;
}
namespace scores {
class Scores;
}
namespace tutorials {
class Tutorials;
}
namespace video {
class Form15;
class Video;
}

namespace app {

class BackgroundSave;

class MainForm : public MainControls {
public:
    MainForm(ui::Environment& env, platform::Services& services, base::ProgramFolder folder);
    ~MainForm() override;

    ui::Environment& env;
    platform::Services& services;
    // The folder that holds the program; every data path is relative to it.
    base::ProgramFolder programFolder;

    // Start-up (bound to OnLoad): the ordered steps of app/startup.h.
    void Form_Load();
    // Told the number of each start-up step (1 to 38) before it runs; tests follow the order.
    std::function<void(int step)> OnStartUpStep;
    void ChooseSavedEngine();

    // --- Shared state: what two or more subsystems read (names as their procedures use
    // them). A subsystem's own variables are members of its class; the test
    // SingleOwnerState keeps it so. ---
    std::string CurrentBook;  // title of the current course
    int LessonIndex = 1;      // lesson number within the course
    int NodeIndex = 0;        // tree node of the current lesson
    // 1-based number of the current sentence; a lesson loaded opens at it (content::LoadDataAt
    // opens another), and the settings keep it for the next start.
    int CurrentSentence = 1;
    int ModeIndex = modes::ModeAll;  // study mode shown (values: modes/mode_index.h)
    int DPI = 0;                     // the screen's pixels per logical inch, read once at start-up
    // 1440 / DPI / 15 (96 / DPI) in single precision; layout constants in twips are
    // multiplied by it. 1 until start-up has read the screen, and when it reads no DPI.
    float DpiRatio = 1;

    // The current lesson. NodeIndex is the tree node; GetNodeLesson derives the rest.
    std::string LessonText;  // the lesson text as last read or written
    // The in-memory lesson's counters (the records live in BasicLabel).
    int AllSenCount = 0;
    int AllWordCount = 0;
    std::string PickBook;  // the custom book the add-sentence dialogs work on
    // Recordings.
    std::string GetCurrentPath;   // the recording the lesson player opens next
    std::string NoteCurrentBook;  // source course and lesson of the notebook sentence shown
    std::string NoteLessonIndex;
    // Start and end of the stretch the lesson player plays (the sentence's, or an A-B loop's),
    // in the unit of the engine they were set for (seconds, or ms on the backup engine).
    audio::MediaTime StretchStart, StretchEnd;
    audio::MediaTime LessonPlayStart, LessonPlaySpan;  // end of continuous lesson playback
    // Length of the sentence last presented, ms, at most 20000 (no lower bound).
    double ReadInterval = 0;
    // Plays of the current sentence that have ended since the last fresh start.
    int CurrentReadCount = 0;
    bool PickReadSen = false;  // the sentence was asked for (spoken even in the word modes)
    bool NoteReadSen = true;   // lesson playback wanted now
    // Display state.
    long WordColor = 0x0000FF;      // key-word colour
    std::string WindowsMode = "0";  // "1" in the maximised layout
    int ClickMode = 0;              // translation-practice point mode 1 to 3
    // Settings chosen in the popup menus and read by the study modes.
    double MiniNextLesson = 0;  // mini player: 0 loops the lesson, any other value the course
    int WriteTestMode = 0;      // 0 practice, 1 test
    // The general settings slots no subsystem reads (app/settings_slots.h).
    settings::SlotTexts TMSlots;

    // --- Start-up data, settings and statistics ---
    std::string LastDate;  // today as "yyyy-m-d", taken once at start-up
    std::string FirstDay;  // first day of use, "yyyy/m/d" (written with "-")
    // The study clock's total in seconds (today's, the reading clock and the counters are scores's).
    long long StudyTime = 0;
    // The settings text as read at start-up (the hidden box SetRichTextBox held it), or the
    // line last written; its "/" marks, and the text of each field as start-up took it
    // (from the file, or from the default settings where the file lacks the field).
    std::string SettingsText;
    settings::SlashPositions SetSlashPos{};
    std::array<std::string, settings::kFieldCount> SettingsFieldsRead;

    // Writes the settings file, the study data and the word data, each on its own.
    void SetDat();
    // The three texts SetDat saves, brought up to date as it brings them (the custom books
    // into their slots, the settings line of the moment); none before start-up has read the
    // settings.
    std::optional<SettingsTexts> SettingsTextsNow();
    // The session's save of the three files in the background, where one runs (the
    // executable's): SetDat waits for it, and it is told of each lesson opened.
    BackgroundSave* backgroundSave = nullptr;
    void LessonOpened();
    // The deferred start-up step: the one tick of WinTimer once the window is up.
    void WinTimer_Timer();
    // Keeps the floating player, the subtitle overlay and the caption buttons in step with
    // the window (bound to OnResize).
    void Form_Resize();
    // Pixels between the work area's bottom edge and the screen's.
    short GetTaskbarHeight() const;
    void mailLabel_Click();

    // The way out, however it is asked for (the button, the window manager, the desktop
    // session ending): SetDat, then every loaded window of ExitOrder() unloaded in order,
    // then the end of the program. It runs once.
    void ExitCommand_Click();
    // The program ends with no window system left to show anything on: once the background
    // writer has finished its file, the exit's save (a note still in its box, then the three
    // files, held back or not), unless the exit has begun; nothing else of it.
    void EndWithoutWindows();
    bool Exiting() const { return exiting_; }
    struct ExitWindow {
        const char* name;
        ui::Form* window;
    };
    std::vector<ExitWindow> ExitOrder();
    // Asks the ui to end the program, once however many windows ask (the exit command, the
    // recorder's unload).
    void EndProgram();

private:
    bool exiting_ = false;
    bool endRequested_ = false;
    // What the exit saves before any window goes: a note still in its box, then the three
    // files, at once even while their writes are held, then the changes that could be kept
    // nowhere, once more (with `tellUnkept`, told if still so).
    void SaveForExit(bool tellUnkept);
    // The settings line of the moment: each field from its source, or as it was read.
    std::string BuildSettingsLine() const;
    // The fonts, colours and captions of what the settings reach, before they are restored.
    void DesignSettingsControls();
    // The custom book the dialogs work on and the three titles, as they are now, into their slots.
    void CopyCustomBooksToSlots();

    // The other windows and the subsystems, defined in main_form.cpp, built after every
    // control and variable above, in the order of the references below.
    struct Parts;
    std::unique_ptr<Parts> parts_;

public:
    video::Form15& Form15;  // the subtitle overlay of video lessons
    menus::Form2& form2;    // the popup-menu window (never shown)

    // --- Subsystems ---
    content::Content& content;
    dictionary::Dictionary& dictionary;
    audio::Audio& audio;
    presenter::Presenter& presenter;
    modes::Modes& modes;
    reading::Reading& reading;
    fillin::FillIn& fillin;
    practice::Practice& practice;
    video::Video& video;
    layout::Layout& layout;
    editing::Editing& editing;
    dictation::Dictation& dictation;
    scores::Scores& scores;
    fonts::Fonts& fonts;
    menus::Menus& menus;
    tutorials::Tutorials& tutorials;
};

}  // namespace app
