#pragma once
// The fillin subsystem: word fill-in, word-in-sentence study and hints.
#include <optional>
#include <string>

#include "fillin/hint_costs.h"
#include "fillin/hint_order.h"

namespace app {
class MainForm;
}
namespace ui {
class Control;
class Label;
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
    // The word buttons of the fill-in and word-in-sentence panels in their design places.
    void PlaceWordButtons();

    // --- The practice word (practice_word.cpp) ---
    // Chooses the practice word of the current sentence (the chosen word, else the first key word,
    // else the widest word) and sets both word panels up for it. Runs after the presenter
    // for every sentence shown.
    void GetWord();
    // Both panels for word CurrentWriteIndex, token TokenIndex.
    void SetCurrentWord();
    // The sentence of the full-text label KeyWordCursor, with that label's word practised.
    void ShowKeyWordSen();
    void NextKeyWord();   // Command1: the next key word of the lesson
    void BackKeyWord();   // Command5: the previous key word
    void LastWordNext();  // Command6: past the last key word, the next lesson or the first key word
    void WordFrist();     // back to the first key word of the lesson
    // The substitutes Command7(3) and (4) of a disabled "上一词": the notice "当前已是第1词".
    void FirstWordSubstitute_MouseUp();
    void EnableWordCommand();  // the key-word buttons of both panels by WordCountLabel
    void SetCurrentNext();     // the substitute buttons by the next and previous buttons' states
    void IntoWordMode();       // entry into word fill-in on its current practice word
    void ReadCurrentSen();     // Command8: the current sentence from its start
    void Command8_MouseDown(int button);
    void WordHelp();           // the box "说明" on the three kinds of practice word
    // Whether the practice word is a word token of the current sentence (a sentence of separators
    // and numbers has none).
    bool HasPracticeWord() const;


    // --- Word-in-sentence study (word_study.cpp) ---
    void IntoRecord();      // entry into the mode on the current practice word
    void WordView();        // the practice word in the panel (read while the mode is current)
    void WordChineseSet();  // the meaning fade by the tick of "词义缓出"
    // The automatic step to the next word once the sentence has played its count.
    void WordNextSen();
    void RecordCopyText_Change();  // the copy check
    void RecordCopyText_KeyPress(int& keyAscii);
    void RecordWordLabel_MouseUp(int index, int button);
    void VoiceModeCommand_Click(int index);
    void VoiceModePicture_MouseDown(int button);
    // A click on the panel or the copy area: the focus back, and on once the faded meaning shows.
    void GoOnFromUncoveredMeaning();
    void VoiceChineseTextLabel_Click();
    void RecordReadIcon_MouseUp();

    // --- Word fill-in (word_fill_in.cpp) ---
    void CurrentWordWriteText_Change();  // the typing check, also of text the program sets
    void CurrentWordWriteText_KeyPress(int& keyAscii);
    void CurrentWordWriteText_MouseUp(int button);
    // The answer action: on to the next word when solved, else the answer written in.
    void AnswerOrGoOn();
    void Command9_Click();
    void TextCueOrder();  // the ordered hint of the row, one step per call
    void TextWordMenu();  // the hint of kind ChosenHintKind, from the hint menu
    void SetCue();        // lays out the hint row and aligns the result banners
    void Command7_MouseUp(int index, int button);
    void CurrentWordSenLabel_MouseUp(int index);
    void CurrentWordTextLabel_Click();
    void CurrentWordModePicture_MouseDown(int button);
    void HideBackToFirstTipOnMove();  // the panel's and its words' mouse moves

    // --- Hints ---
    // One deduction of the sentence score: its tally counts one more, the score falls by
    // the kind's cost in the band of the sentence's blanks.
    void Deduct(HintCost kind);
    // Hints F1 to F4 of the dictations: one more counted, the score lowered by the band's cost.
    void SetCueFraction();
    // The whole-sentence hint: one more word hint counted, the score lowered by its cost.
    void SetShowEnglish();

    // --- The hint box (hint_box.cpp) ---
    // The box's rows, captions and value labels in their design places (at start).
    void BuildHintBox();
    void SetCueStart();    // every row back to its placeholder "(F1)" .. "(F5)"
    void ResetCueRow(CueKind kind);  // one row back to its placeholder
    void SetOrderWidth();  // the rows and their images follow the box's width
    void SetCueWidth();    // rows and box widened to the revealed values; they only grow
    void SetCuePos();      // the box under word CueWordIndex, shown unless the sentence is done
    // Direct hints of the automatic-hint options for the current dictation blank.
    void CueChineseClick();
    void CueFristClick();
    void CueReadClick();
    void CuePronClick();
    void CueWordClick();
    void WordCueImage_MouseUp(int index, int button);
    void CueValueLabel_Click(CueKind kind);  // a value label clicked: revealed at no cost
    // The ordered hint: word dictation and recall on CueWordIndex, reverse dictation on its
    // target; SetCueNum chooses the step, PerformCueStep performs it.
    void NextWordCue();
    void SetBackLabel();
    void SetCueNum();
    void PerformCueStep();
    void WriteCueMode();   // word dictation's whole sentence with the whole-word box
    void SetFristCue();    // the notice "当前已是第1句" for 1 s
    // Applies the hint order CueOrderMode: the rows stacked in it, its item ticked in both menus.
    void WriteCueOrder();
    // The automatic hints of word dictation practice: the ticked kinds for the current
    // blank, at no cost (Timer20's tick).
    void AutoCue();

    // --- Menus (word_menus.cpp) ---
    // What follows the ticks the popup-menu window sets (bound after its own handlers).
    void BindMenuEffects();
    void WordCueMenuSet_Click(int index);  // ChosenHintKind, then that hint of the row
    void WordToolColor_Click();            // ToolColor from the colour dialog; a cancel changes nothing
    void WordLate_Click();                 // the meaning fade on or off, with its advice boxes
    void OpenAutoCue_Click();              // automatic hints on or off (the caption holds the state)
    void SetTheWord_Click(int index);      // item 0: the help box
    void GetChinese_Click();               // the fill-in's Chinese line shown or covered
    void WriteThisWord_Click();            // word fill-in on the word clicked
    void ListToWrite_Click();              // word fill-in on the word-list word
    void ToRecordMode_Click();             // word-in-sentence study on the word-list word


    int FillInLetterCount = 0;                // letters word fill-in's letter hint shows
    int OrderedHintStep = 0;                // step of word fill-in's ordered hint
    int ChosenHintKind = 0;                // hint kind chosen in the hint menu: 0 meaning .. 4 word
    int CurrentWriteIndex = 0;  // the practice word among the sentence's word labels
    int KeyWordCursor = 0;      // full-text label of the practice word
    int FillSource = 0;         // how the current word was completed (fillin/fill_source.h)
    int CueWordIndex = 1;       // token of the current sentence the hint box works on
    int CueDoneCount = 0;       // words taken through the whole ordered hint
    int CueFillTipCount = 0;    // left clicks on the word row since start
    int PhraseTipCount = 0;     // phrases the word row revealed since start
    int BackCueAtText = 0;      // reverse dictation: 1 the hint box under the typing box, 0 under the word
    // Word-in-sentence study: readings of each word, and the automatic mode.
    int WordReadCount = 1;
    bool WordAutoMode = false;
    std::string MaskedMeaning;  // the current word's meaning with every character "■"
    int GetChineseCheck = 1;    // word fill-in shows its Chinese line when not 0
    std::string ToolColor;      // colour of the current word in word-in-sentence study, as saved

private:
    bool IsKeyWordLabel(int i) const;  // full-text label i shows a key word
    int KeyWordsUpTo(int last) const;  // key words among the full-text labels 1..last
    int KeyRank() const;
    int KeyTotal() const;
    void ShowKeyWordPosition();
    void SetStepButtons();
    void HideFirstWordNotices();
    void ShowHintOptions();
    void FocusAnswerBox();
    bool StepToKeyWord(std::optional<int> next);
    // Word-in-sentence study's pieces.
    std::string PracticeWordSource() const;
    bool MeaningUncovered() const;
    void GoOnToNextWordOrPast();
    void SelectWordMode(int mode);
    // Word fill-in's pieces.
    std::string SentenceFormOfWord() const;
    bool HintRowShowsText() const;
    double BannerTop() const;
    void ShowFillInBanner();
    void GoOnToNextWord();
    void WriteAnswer();
    void LookUpPracticeWord();
    void PopUpHintMenuUnder(const ui::Control& c, double gap);
    // The hint box's pieces.
    ui::Label& CueValueLabel(CueKind kind) const;
    bool CueRevealed(CueKind kind) const;
    std::array<bool, kCueKinds> RevealedRows() const;
    void ChooseOrderedStep();
    bool ResolveCueWord();
    void RevealCue(CueKind kind, bool letterWrap);
    void DirectCue(CueKind kind);
    void PlaceCueBoxUnderWord(int index, double gap);
    void WordRowRightClick();
    void WordRowLeftClick();
    void FinishCueWordByRow();
    void UncoverRecallWord();
    bool TestMode() const;
    bool HasBackTarget() const;

    app::MainForm& m;
};

}  // namespace fillin
