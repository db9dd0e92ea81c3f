#pragma once
// What the other subsystems call of the dictation subsystem (the steps between blanks and
// the hints' effects in word dictation, reverse dictation and free spelling, the button bar
// and sentence layout the window states redo, the sub-mode from the menus, the results
// page), and the state they read. Its inside is dictation/dictation.h, for dictation's own
// files and tests.
#include <memory>

namespace app {
class MainForm;
}
namespace base {
struct StoredDocument;
}

namespace dictation {

class Dictation {
public:
    Dictation(const Dictation&) = delete;
    Dictation& operator=(const Dictation&) = delete;
    virtual ~Dictation() = default;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    virtual void BindHandlers() = 0;

    // --- Word dictation (word_dictation.cpp, word_typing.cpp) ---
    // Walks the typing box to the next open blank of the current sentence; with none left the
    // sentence is complete (banner, sound and, in test mode, the verdict).
    virtual void FindNextWrite() = 0;

    // --- Score and verdict (verdict.cpp) ---
    // Word dictation's banner text by how the last word was completed.
    virtual void SetWritePicture() = 0;

    // --- The button bar and the steps between blanks (button_bar.cpp, word_steps.cpp) ---
    // Lays the bar out by DpiRatio for practice or test mode.
    virtual void SetModeCommand() = 0;
    virtual void WritWordNext() = 0;  // fills the current blank and goes to the next
    virtual void WritWordBack() = 0;  // back to the previous blank
    virtual void WriteToRest() = 0;   // the sentence again from its first blank, the score back at 100
    virtual void ReturnWrite() = 0;   // leaves the whole-word box for the typing box
    virtual void SetUseNum() = 0;     // the beginner tips' places by their use counters

    // --- Reverse dictation (reverse_dictation.cpp, reverse_mouse.cpp) ---
    // The first covered word becomes the target; with none left the sentence is complete.
    virtual void FindNextBack() = 0;
    virtual void RevealBackWord() = 0;  // the target uncovered, on to the next
    virtual void BackToRest() = 0;      // every word covered again, the score back at 100
    virtual void BackCaption() = 0;     // the prompts of the sub-mode
    virtual void OrderPointBack() = 0;  // the marker to the previous covered word
    virtual void OrderPointNext() = 0;  // the marker to the next covered word
    // Every word of the sentence covered again, the other tokens plain.
    virtual void CoverByTokenRule() = 0;
    // The input area laid out for its box's font and text (reverse_input_area.cpp): the
    // prompt at its left, the box after it as tall as its line and as wide as its text, the
    // area round them, the sentence-complete banner over both.
    virtual void FitBackInput() = 0;
    bool BackTargetFixed = false;  // the target was designated, not chosen by the typing
    int BackCueWord = 0;           // the word last right-clicked for a hint

    // --- Free spelling (free_spelling.cpp, free_spelling_layout.cpp) ---
    virtual void SetWriteSenEnglishLabel() = 0;  // the masked sentence: every letter "_"
    virtual void WriteNextText() = 0;            // the typed text up to its first wrong letter, and one character more
    virtual void WriteBackText() = 0;            // the character before the caret and all after it gone
    virtual void WriteEnglishCue() = 0;          // the English sentence shown, at its cost
    virtual void WriteChineseCue() = 0;          // the Chinese sentence shown
    // Lays free spelling's sentence out in rows at PenRowWidth and stacks the panel under it.
    virtual void SetWriteSenLayout() = 0;

    // --- Results page (results_panel.cpp, results_clear.cpp) ---
    // Fills the lists of the lesson's passed and unpassed sentences and of the course's
    // finished and unfinished lessons, places the page and shows it.
    virtual void ShowResults() = 0;
    // Tells that the current course's results file, as `reading` found it, was not read
    // whole: once for each file and reason, wherever it is read (a lesson opened, the page).
    virtual void TellResultsNotReadOnce(const base::StoredDocument& reading) = 0;
    // After an edit of the loaded lesson (a sentence deleted): when every sentence left has
    // passed, the lesson's results entry gets its "★", as the last pass would have given it.
    virtual void MarkLessonIfAllPassed() = 0;

    // --- Settings menus (settings_menus.cpp) ---
    // After a practice or test choice: the items, panels and banners of that mode; test
    // mode restarts the sentence.
    virtual void ShowTestModeEntries() = 0;
    virtual void WriteReadWord_Click() = 0;  // after its tick flipped: where the word-correct banner stands
    virtual void BackReadWord_Click() = 0;

    // Applies the dictation sub-mode chosen in the menus (Form2's WriteSubMode).
    virtual void WriteModeLoad() = 0;
    // In a dictation mode: ModeIndex becomes the mode of WriteMode and only that mode's
    // click area of the dictation tab stays shown; nothing in other modes.
    virtual void SetWriteMode() = 0;

    int WriteMode = 2;           // dictation sub-mode code of the panel
    int HintBoxLetterCount = 0;  // letters the hint box's letter hint shows
    int BackWordIndex = 0;       // reverse dictation's target word (token number)
    int WordRightCount = 0;      // how often the current dictation word was found typed right

protected:
    Dictation() = default;
};

// The dictation subsystem of window `form`.
std::unique_ptr<Dictation> MakeDictation(app::MainForm& form);

}  // namespace dictation
