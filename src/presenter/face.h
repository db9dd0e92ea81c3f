#pragma once
// What the other subsystems call of the sentence presenter, which makes the current sentence
// current in every study panel at once, and the state they read. Its inside is
// presenter/presenter.h, for the presenter's own files and tests.
// Procedures take no arguments: the caller sets m.CurrentSentence and calls ShowCurrentSen().
#include <memory>
#include <string>

namespace app {
class MainForm;
}

namespace presenter {

class Presenter {
public:
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    virtual ~Presenter() = default;

    // Shows the current sentence (bounded to the lesson first) in every panel.
    virtual void ShowCurrentSen() = 0;

    // Placements the window layout repeats after a change of window state: the wrap widths,
    // the Chinese lines that copy sentence study's, the video area's height and the banners
    // and key-sentence icon after the last token.
    virtual void SetRowWidths() = 0;
    virtual void PlaceChineseFollowers() = 0;
    virtual void SizeVideoArea() = 0;
    virtual void PlaceMarkersAfterLastWord() = 0;

    // --- The current sentence as the presenter set it ---
    std::string DictationPassMark;  // "1" once the sentence's dictation passed
    double SenRowWidth = 0;         // wrap width of sentence study's Chinese line
    double PenRowWidth = 0;         // wrap width of free spelling's sentence
    int AllSenOffset = 0;           // full-text label just before the current sentence's first token
    // The word labels of the current sentence: tokens, blanks, subtitle width.
    int SenWordCount = 0, BlankCount = 0;
    double VideoWordWidth = 0;
    // Scratch of the token walk and of the label loops.
    int CaretStartPos = 0, CaretEndPos = 0, WordLoopIndex = 0;
    // Per-sentence input state that showing a sentence resets.
    bool HoldRepeat = false;
    int ChosenWordIndex = 0;
    int CueStep = 0;
    std::string LastWord, LastBack, LastCueWord;
    int WriteWordIndex = 0;
    int ABStep = 0;
    int PenWrongPos = 1, PenTypedPos = 0;
    bool PenWrongFound = false;
    // Panel settings the presenter reads. A Chinese check shows the mode's Chinese line when
    // not 0, else its cover.
    int SenChineseCheck = 1;    // sentence study
    int ClickChineseCheck = 1;  // sentence recall
    int WordChineseCheck = 1;   // word dictation
    int OrderChineseCheck = 1;  // word ordering
    int BackChineseCheck = 1;   // reverse dictation
    int WriteEnglishCheck = 1;  // free spelling shows its English when 1
    int WriteChineseCheck = 1;  // free spelling shows its Chinese when not 0
    double AutoCueMode = 0;     // automatic hints in word dictation unless 0

protected:
    Presenter() = default;
};

// The presenter of window `form`.
std::unique_ptr<Presenter> MakePresenter(app::MainForm& form);

}  // namespace presenter
