#pragma once
// The fillin subsystem: word fill-in, word-in-sentence study and hints.
namespace app {
class MainForm;
}

namespace fillin {

class FillIn {
public:
    explicit FillIn(app::MainForm& form) : m(form) {}
    FillIn(const FillIn&) = delete;
    FillIn& operator=(const FillIn&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    void GetWord() {}  // PENDING: makes a word of sentence f the current practice word
    void EnableWordCommand() {}  // PENDING: enables the word buttons by WordCountLabel
    void SetCurrentNext() {}  // PENDING: shows or hides the fill-in navigation buttons
    void SetCueStart() {}  // PENDING: puts "(F1)" .. "(F5)" back into the five hint labels
    void AutoCue() {}  // PENDING: the automatic hint of word dictation practice
    void SetOrderWidth() {}  // PENDING: sizes the hint box's five rows to its width
    void NextKeyWord() {}  // PENDING: goes to the next key word of the lesson

    // Commands of the fill-in and word-in-sentence menus.
    void WordCueMenuSet_Click(int index) {}  // PENDING: hint kind index + 1 for the current fill-in word
    void WordToolColor_Click() {}  // PENDING: ToolColor from the colour dialog
    void WordChineseSet() {}  // PENDING: masks or shows the word meaning by the tick of WordLate
    void WriteCueOrder() {}  // PENDING: applies CueOrderMode to the hint box
    void OpenAutoCue_Click() {}  // PENDING: automatic hints on or off, caption switched, CueOption shown while on
    void SetTheWord_Click(int index) {}  // PENDING: index 0 shows the instructions of word fill-in
    void GetChinese_Click() {}  // PENDING: fill-in Chinese line shown or covered, caption switched
    void WriteThisWord_Click() {}  // PENDING: word fill-in on the clicked word
    void ListToWrite_Click() {}  // PENDING: word fill-in on the word-list word
    void ToRecordMode_Click() {}  // PENDING: word-in-sentence study on the word-list word

    void WordNextSen() {}  // PENDING: word-in-sentence study's advance rule (next key word)

    int wnp = 0;                // letters word fill-in's letter hint shows
    int CurrentWriteIndex = 0;  // the practice word among the sentence's word labels

private:
    app::MainForm& m;
};

}  // namespace fillin
