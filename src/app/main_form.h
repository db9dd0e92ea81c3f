#pragma once
// The main window: it owns the program's shared state, all its controls (through
// MainControls) and one object per subsystem. Procedures of the subsystems mostly
// take no arguments: a caller sets the state here (above all `f`) and calls them.
#include <memory>
#include <string>

#include "app/main_controls.h"
#include "audio/playback_state.h"
#include "base/paths.h"
#include "modes/mode_table.h"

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
namespace video {
class Form15;
class Video;
}

namespace app {

class MainForm : public MainControls, public audio::PlaybackState {
public:
    MainForm(ui::Environment& env, platform::Services& services, base::ProgramFolder folder);
    ~MainForm() override;

    ui::Environment& env;
    platform::Services& services;
    // The folder that holds the program; every data path is relative to it.
    base::ProgramFolder programFolder;

    // Start-up (bound to OnLoad): dictionary, settings, course tree, first lesson.
    void Form_Load();
    void ReadSettings() {}  // PENDING: reads "\SETTING\SetFile.dat" into the state below
    void ChooseSavedEngine();

    // --- Shared state (names as the program's procedures use them) ---
    std::string CurrentBook;  // title of the current course
    int LessonIndex = 1;      // lesson number within the course
    int NodeIndex = 0;        // tree node of the current lesson
    int f = 1;                // 1-based number of the current sentence
    int ModeIndex = modes::ModeAll;  // study mode shown (values and facts: modes/mode_table.h)
    double DpiRatio = 1;      // 96 / the screen's dpi; layout constants in twips are multiplied by it

    // The current lesson. NodeIndex is the tree node; GetNodeLesson derives the rest.
    int SenIndex = 1;                 // sentence at which a loaded lesson opens; kept equal to f
    int OldNodeIndex = 0;             // the last lesson whose file existed
    int OldLessonIndex = 0;
    std::string OldCurrentBook;
    std::string LessonText;           // the lesson text as last read or written
    std::string KeySenText;           // "*" key-sentence records "*" while the filter is on
    int KeySenOnly = 0;               // 1 while the key-sentence filter is on
    int KeySenAllCount = 0;           // records held in Label2 while the filter is on
    std::string LessonResultsData;    // the course's results file text
    // The in-memory lesson's counters (the records live in BasicLabel).
    int AllSenCount = 0;
    int AllWordCount = 0;
    int LastSenCount = 0;             // sentence rows created so far
    int LastWordCount = 0;            // full-text word labels created so far
    int LongestSenTokenCount = 0;
    // Token of the current sentence (GetTokenWord): TokenPos is a 1-based byte position.
    int TokenIndex = 0;
    std::string TokenWord;
    int TokenPos = 0;
    // Course tree nodes of the notebooks and the custom books.
    int NoteNode = 0;
    int PickNode1 = 0, PickNode2 = 0, PickNode3 = 0;
    int NoteBookIndex = 1;            // the notebook in use, 1 to 10
    // Custom books: their titles and the lesson the add-sentence dialogs work on.
    std::string NewBook1 = "[自建]课本1", NewBook2 = "[自建]课本2", NewBook3 = "[自建]课本3";
    std::string PickBook;
    int PickIndex = 1;
    // Recordings.
    std::string DownLoadIndex;        // download identifier of the current course ("" for none)
    std::string GetCurrentPath;       // the recording the lesson player opens next
    std::string LastSen;              // source (course & lesson) of the open notebook recording
    std::string NoteCurrentBook;
    std::string NoteLessonIndex;
    std::string TM18 = "0";           // "1" once the missing-recording notice was shown
    // Sentence times as the presenter set them (seconds, or ms on the backup engine).
    double S1 = 0, S2 = 0;
    double LessonPlayStart = 0, LessonPlaySpan = 0;  // end of continuous lesson playback
    // Display state read by the loader.
    long SenColor = 0xFFFFFF;         // key-sentence background
    long WordColor = 0x0000FF;        // key-word colour
    std::string WindowsMode = "0";    // "1" in the maximised layout
    int ClickMode = 0;                // translation-practice point mode 1 to 3
    int VideoSizeIndex = 1, CurrentVideoSize = 1;
    double AllRowWidth = 0;
    bool NoteReadSen = true;          // lesson playback wanted now
    int InputLoad = 0;                // 1: no electronic voice for sentences without recording
    int WordListHover = 0;
    // Mouse moves since the pointer was last over the tree or the panels.
    int TreeMoveCount = 0, AllMoveCount = 0, TextMoveCount = 0;
    // Closing words of the exercises' last-sentence and last-word messages.
    std::string SenEndAction = "进入下一课", WordEndAction = "进入下一课";

    // Settings chosen in the popup menus (each choice group stores its value here).
    bool WordAutoMode = true;         // word-in-sentence study advances by itself
    int MiniNextLesson = 0;           // mini player: 0 loops the lesson, 1 the course
    int SetFraction = 60;             // dictation pass mark
    int WriteTestMode = 0;            // 0 practice, 1 test
    int WriteMode = 2;                // dictation sub-mode code of the panel
    int CueOrderMode = 1;             // hint order 1 or 2
    int WordStudyIndex = 0;           // word-list study mode 0 .. 3
    int RecordMode = 1;               // recording engine 1 or 2
    std::string TM10 = "0";           // after full-text reading: "0" stop, "1" again, "2" next lesson
    int DicIndex = 0;                 // web dictionary 0 .. 3

    // --- The current sentence as the presenter set it ---
    // First six "#" of record f (1-based byte positions, 0 where missing).
    int HashPos1 = 0, HashPos2 = 0, HashPos3 = 0, HashPos4 = 0, HashPos5 = 0, HashPos6 = 0;
    std::string S3;                   // the note as stored
    std::string S4;                   // "1" once the sentence's dictation passed
    std::string OldSenStart, OldSenEnd;  // start and end as the record writes them (seconds)
    double SenRowWidth = 0;           // wrap width of sentence study's Chinese line
    double PenRowWidth = 0;           // wrap width of free spelling's sentence
    int AllSenOffset = 0;             // full-text label just before sentence f's first token
    // The word labels of sentence f: tokens, blanks, ordering choices, subtitle width.
    int SenWordCount = 0, BlankCount = 0, ShowClickCount = 0;
    double VideoWordWidth = 0;
    // Scratch of the token walk and of the label loops, shared with other routines.
    int CaretStartPos = 0, CaretEndPos = 0, WordLoopIndex = 0, WordLoopIndex2 = 0, SenLoopIndex = 0;
    // The two merged records offered by the merge items.
    std::string NextSaveRec, LastSaveRec;
    // Per-sentence input state that showing a sentence resets.
    bool HoldRepeat = false;
    int ChosenWordIndex = 0;
    int CueStep = 0;
    std::string LastWord, LastBack, LastCueWord;
    int WriteWordIndex = 0;
    int ABStep = 0;
    int PenWrongPos = 1, PenTypedPos = 0;
    bool PenWrongFound = false;
    // Panel settings the presenter reads.
    int SenChineseCheck = 1;          // sentence study shows its Chinese when not 0
    int WriteEnglishCheck = 1;        // free spelling shows its English when 1
    int AutoCueMode = 0;              // 1: automatic hints in word dictation

    // Writes the settings file and the study and word data.
    void SetDat() {}  // PENDING: the settings file writer

private:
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
};

}  // namespace app
