#pragma once
// The dictation subsystem: word dictation, free spelling and reverse dictation.
namespace app {
class MainForm;
}

namespace dictation {

class Dictation {
public:
    explicit Dictation(app::MainForm& form) : m(form) {}
    Dictation(const Dictation&) = delete;
    Dictation& operator=(const Dictation&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    // Applies the dictation sub-mode chosen in the menus (Form2's WriteSubMode).
    void WriteModeLoad();
    void BackCaption() {}  // PENDING: the two prompts of reverse dictation by BackTargetFixed
    void SetWriteSenEnglishLabel() {}  // PENDING: free spelling's English with every letter as "_"
    void SetModeCommand() {}  // PENDING: lays out the dictation buttons by DpiRatio and WriteTestMode
    void SetWriteSenLayout() {}  // PENDING: measures free spelling's sentence into rows and places its panel
    // In a dictation mode: ModeIndex becomes the mode of WriteMode and only that mode's
    // click area of the dictation tab stays shown; nothing in other modes.
    void SetWriteMode();
    void SetUseNum() {}  // PENDING: places the beginner tips of word dictation
    void FindNextWrite() {}  // PENDING: moves the typing box onto the next blank of word dictation
    void WriteToRest() {}  // PENDING: word dictation starts the current sentence again
    void BackToRest() {}  // PENDING: reverse dictation starts the current sentence again
    void WritWordNext() {}  // PENDING: word dictation completes the current blank and moves on
    void WritWordBack() {}  // PENDING: word dictation steps back to the previous blank
    void ReturnWrite() {}  // PENDING: word dictation leaves the whole-word view for writing
    void WriteNextText() {}  // PENDING: free spelling: the typed text cut at its first wrong letter, plus the next
    void WriteBackText() {}  // PENDING: free spelling: the typed text cut one before the caret
    void FindNextBack() {}  // PENDING: reverse dictation: the next covered word becomes the target
    void OrderPointBack() {}  // PENDING: reverse dictation: the target to the previous covered word
    void OrderPointNext() {}  // PENDING: reverse dictation: the target to the next covered word
    void ShowTestModeEntries() {}  // PENDING: shows the pass-mark, scoring and results entries in test mode, the automatic-hint entries in practice mode
    void LookTip_Click() {}  // PENDING: shows the scoring rules
    void ShowResults() {}  // PENDING: fills and shows the results page of the lesson and course
    void SenSetChinese_Click() {}  // PENDING: word dictation's Chinese line shown or covered, caption switched
    void BackSetChinese_Click() {}  // PENDING: reverse dictation's Chinese line shown or covered, caption switched
    void SetChineseText_Click() {}  // PENDING: free spelling's Chinese line shown or hidden, caption switched
    void SetEnglishText_Click() {}  // PENDING: free spelling's English line shown or hidden, caption switched

    int WriteMode = 2;  // dictation sub-mode code of the panel
    int wnt = 0;        // letters the hint box's letter hint shows
    int BackWordIndex = 0;   // reverse dictation's target word (token number)
    int WordRightCount = 0;  // how often the current dictation word was found typed right
    int SetFraction = 60;    // the pass mark of test mode

private:
    app::MainForm& m;
};

}  // namespace dictation
