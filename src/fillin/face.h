#pragma once
// What the other subsystems call of the fillin subsystem (the practice word and its
// key-word steps, word fill-in's answer, the hints and the hint box the dictations share,
// word-in-sentence study's entry), and the state they read. Its inside is fillin/fill_in.h,
// for fillin's own files and tests.
#include <memory>
#include <string>

namespace app {
class MainForm;
}

namespace fillin {

// What a hint costs (fillin/hint_costs.h, for the callers that name a kind).
enum class HintCost;

class FillIn {
public:
    FillIn(const FillIn&) = delete;
    FillIn& operator=(const FillIn&) = delete;
    virtual ~FillIn() = default;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    virtual void BindHandlers() = 0;

    // --- The practice word (practice_word.cpp) ---
    // Chooses the practice word of the current sentence (the chosen word, else the first key word,
    // else the widest word) and sets both word panels up for it. Runs after the presenter
    // for every sentence shown.
    virtual void GetWord() = 0;
    virtual void NextKeyWord() = 0;  // Command1: the next key word of the lesson
    virtual void BackKeyWord() = 0;  // Command5: the previous key word
    // Command6: past the last key word, the next lesson or the first key word; false when the
    // next lesson could not be opened.
    virtual bool LastWordNext() = 0;
    virtual void WordFrist() = 0;          // back to the first key word of the lesson
    virtual void EnableWordCommand() = 0;  // the key-word buttons of both panels by WordCountLabel
    virtual void SetCurrentNext() = 0;     // the substitute buttons by the next and previous buttons' states
    virtual void IntoWordMode() = 0;       // entry into word fill-in on its current practice word
    virtual void ReadCurrentSen() = 0;     // Command8: the current sentence from its start
    virtual void WordHelp() = 0;           // the box "说明" on the three kinds of practice word

    // --- Word-in-sentence study (word_study.cpp) ---
    virtual void IntoRecord() = 0;      // entry into the mode on the current practice word
    virtual void WordView() = 0;        // the practice word in the panel (read while the mode is current)
    virtual void WordChineseSet() = 0;  // the meaning fade by the tick of "词义缓出"
    // The automatic step to the next word once the sentence has played its count.
    virtual void WordNextSen() = 0;
    // The next key word, or past the last one LastWordNext, then the word shown and read; the
    // study waits instead when the next lesson could not be opened or has no sentence.
    virtual void StepOnToNextWord() = 0;

    // --- Word fill-in (word_fill_in.cpp) ---
    // The answer action: on to the next word when solved, else the answer written in.
    virtual void AnswerOrGoOn() = 0;
    virtual void TextCueOrder() = 0;  // the ordered hint of the row, one step per call
    virtual void SetCue() = 0;        // lays out the hint row and aligns the result banners
    // The panel's two rows of buttons at their designed tops, raised in a panel too low for them.
    virtual void FitWordRows() = 0;
    // The answer box over the practice word, the sentence row standing aside for its frame,
    // margins and caret; the row as the sentence panel has it without a practice word.
    virtual void PlaceAnswerBox() = 0;

    // --- Hints ---
    // One deduction of the sentence score: its tally counts one more, the score falls by
    // the kind's cost in the band of the sentence's blanks.
    virtual void Deduct(HintCost kind) = 0;
    // Hints F1 to F4 of the dictations: one more counted, the score lowered by the band's cost.
    virtual void SetCueFraction() = 0;
    // The whole-sentence hint: one more word hint counted, the score lowered by its cost.
    virtual void SetShowEnglish() = 0;

    // --- The hint box (hint_box.cpp) ---
    virtual void SetCueStart() = 0;    // every row back to its placeholder "(F1)" .. "(F5)"
    virtual void SetOrderWidth() = 0;  // the rows and their images follow the box's width
    virtual void SetCueWidth() = 0;    // rows and box widened to the revealed values; they only grow
    virtual void SetCuePos() = 0;      // the box under word CueWordIndex, shown unless the sentence is done
    // The ordered hint: word dictation and recall on CueWordIndex, reverse dictation on its
    // target; SetCueNum chooses the step, PerformCueStep performs it.
    virtual void NextWordCue() = 0;
    virtual void SetBackLabel() = 0;
    virtual void WriteCueMode() = 0;  // word dictation's whole sentence with the whole-word box
    virtual void SetFristCue() = 0;   // the notice "当前已是第1句" for 1 s
    // Applies the hint order CueOrderMode: the rows stacked in it, its item ticked in both menus.
    virtual void WriteCueOrder() = 0;
    // The automatic hints of word dictation practice: the ticked kinds for the current
    // blank, at no cost (Timer20's tick).
    virtual void AutoCue() = 0;

    int FillInLetterCount = 0;  // letters word fill-in's letter hint shows
    int CurrentWriteIndex = 0;  // the practice word among the sentence's word labels
    int KeyWordCursor = 0;      // full-text label of the practice word
    int FillSource = 0;         // how the current word was completed (fillin/fill_source.h)
    int CueWordIndex = 1;       // token of the current sentence the hint box works on
    int CueDoneCount = 0;       // words taken through the whole ordered hint
    int BackCueAtText = 0;      // reverse dictation: 1 the hint box under the typing box, 0 under the word
    // Word-in-sentence study: readings of each word, and the automatic mode.
    int WordReadCount = 1;
    bool WordAutoMode = false;
    std::string MaskedMeaning;  // the current word's meaning with every character "■"
    int GetChineseCheck = 1;    // word fill-in shows its Chinese line when not 0
    std::string ToolColor;      // colour of the current word in word-in-sentence study, as saved

protected:
    FillIn() = default;
};

// The fillin subsystem of window `form`.
std::unique_ptr<FillIn> MakeFillIn(app::MainForm& form);

}  // namespace fillin
