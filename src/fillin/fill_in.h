#pragma once
// The fillin subsystem: word fill-in, word-in-sentence study and hints.
#include <string>

#include "fillin/hint_costs.h"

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
    void IntoWordMode() {}  // PENDING: enters word fill-in on its current word
    void IntoRecord() {}  // PENDING: enters word-in-sentence study on its current word
    void BackKeyWord() {}  // PENDING: goes to the previous key word
    void WordFrist() {}  // PENDING: back to the first key word of the lesson
    void LastWordNext() {}  // PENDING: after the last key word: the next lesson or the first key word
    void WordView() {}  // PENDING: shows and reads the current word of word-in-sentence study
    void hmk() {}  // PENDING: word fill-in's answer: the word written into the box, or on when it is done
    void ReadCurrentSen() {}  // PENDING: word fill-in reads the current sentence from its start
    void WordHelp() {}  // PENDING: the box that explains the three kinds of practice word

    // --- Hints ---
    // One deduction of the sentence score: its tally counts one more, the score falls by
    // the kind's cost in the band of the sentence's blanks.
    void Deduct(HintCost kind);
    // Hints F1 to F4 of the dictations: one more counted, the score lowered by the band's cost.
    void SetCueFraction();
    // The whole-sentence hint: one more word hint counted, the score lowered by its cost.
    void SetShowEnglish();
    void SetCuePos() {}  // PENDING: places the hint box under word CueWordIndex and shows it
    void SetCueWidth() {}  // PENDING: widens the hint box's rows and the box to their values
    void SetCue() {}  // PENDING: lays out word fill-in's hint row
    void SetFristCue() {}  // PENDING: shows the notice "当前已是第1句" for 1 s
    void NextWordCue() {}  // PENDING: word dictation: the next hint of the hint order
    void SetBackLabel() {}  // PENDING: reverse dictation: the next hint of the hint order
    void TextCueOrder() {}  // PENDING: word fill-in: the next step of its hint sequence
    void WriteCueMode() {}  // PENDING: word dictation's whole-sentence hint with the whole-word box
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
    int KeyWordCursor = 0;      // full-text label of the practice word
    int FillSource = 0;         // how the current word was completed (fillin/fill_source.h)
    int CueWordIndex = 1;       // token of sentence f the hint box works on
    int CueDoneCount = 0;       // words taken through the whole ordered hint
    int BackCueAtText = 0;      // reverse dictation: 1 the hint box under the typing box, 0 under the word
    // Word-in-sentence study: readings of each word, and the automatic mode.
    int WordReadCount = 1;
    bool WordAutoMode = false;
    std::string MaskedMeaning;  // the current word's meaning with every character "■"
    int GetChineseCheck = 1;    // word fill-in shows its Chinese line when not 0
    std::string ToolColor;      // colour of the current word in word-in-sentence study, as saved

private:
    app::MainForm& m;
};

}  // namespace fillin
