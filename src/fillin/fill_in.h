#pragma once
// The inside of the fillin subsystem: word fill-in, word-in-sentence study and hints, their
// handlers, helpers and own state, for fillin's own files and tests. Other subsystems call
// it through fillin/face.h.
#include <array>
#include <optional>
#include <string>

#include "fillin/face.h"
#include "fillin/hint_order.h"

namespace ui {
class Control;
class Label;
}

namespace fillin {

class Inside final : public FillIn {
public:
    explicit Inside(app::MainForm& form) : m(form) {}

    // The face's procedures.
    void BindHandlers() override;
    void GetWord() override;
    void NextKeyWord() override;
    void BackKeyWord() override;
    bool LastWordNext() override;
    void WordFrist() override;
    void EnableWordCommand() override;
    void SetCurrentNext() override;
    void IntoWordMode() override;
    void ReadCurrentSen() override;
    void WordHelp() override;
    void IntoRecord() override;
    void WordView() override;
    void WordChineseSet() override;
    void WordNextSen() override;
    void StepOnToNextWord() override;
    void AnswerOrGoOn() override;
    void TextCueOrder() override;
    void SetCue() override;
    void Deduct(HintCost kind) override;
    void SetCueFraction() override;
    void SetShowEnglish() override;
    void SetCueStart() override;
    void SetOrderWidth() override;
    void SetCueWidth() override;
    void SetCuePos() override;
    void NextWordCue() override;
    void SetBackLabel() override;
    void WriteCueMode() override;
    void SetFristCue() override;
    void WriteCueOrder() override;
    void AutoCue() override;

    // The word buttons of the fill-in and word-in-sentence panels in their design places.
    void PlaceWordButtons();
    void FitWordRows() override;
    void PlaceAnswerBox() override;  // answer_box_place.cpp

    // --- The practice word (practice_word.cpp) ---
    // Both panels for word CurrentWriteIndex, token TokenIndex.
    void SetCurrentWord();
    // The sentence of the full-text label KeyWordCursor, with that label's word practised.
    void ShowKeyWordSen();
    // The substitutes Command7(3) and (4) of a disabled "上一词": the notice "当前已是第1词".
    void FirstWordSubstitute_MouseUp();
    void Command8_MouseDown(int button);
    // Whether the practice word is a word token of the current sentence (a sentence of separators
    // and numbers has none).
    bool HasPracticeWord() const;

    // --- Word-in-sentence study (word_study.cpp) ---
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
    void Command9_Click();
    void TextWordMenu();  // the hint of kind ChosenHintKind, from the hint menu
    void Command7_MouseUp(int index, int button);
    void CurrentWordSenLabel_MouseUp(int index);
    void CurrentWordTextLabel_Click();
    void CurrentWordModePicture_MouseDown(int button);
    void HideBackToFirstTipOnMove();  // the panel's and its words' mouse moves

    // --- The hint box (hint_box.cpp) ---
    // The box's rows, captions and value labels in their design places (at start).
    void BuildHintBox();
    void ResetCueRow(CueKind kind);  // one row back to its placeholder
    // Direct hints of the automatic-hint options for the current dictation blank.
    void CueChineseClick();
    void CueFristClick();
    void CueReadClick();
    void CuePronClick();
    void CueWordClick();
    void WordCueImage_MouseUp(int index, int button);
    void CueValueLabel_Click(CueKind kind);  // a value label clicked: revealed at no cost
    // The ordered hint's step: SetCueNum chooses it, PerformCueStep performs it.
    void SetCueNum();
    void PerformCueStep();

    // --- Menus (word_menus.cpp) ---
    // The hint-order, record-mode, word read-count and interval choices and the tick toggles.
    void BindMenuChoices();
    // What follows some of those ticks (bound after them, so each runs once its tick is set).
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

    int OrderedHintStep = 0;  // step of word fill-in's ordered hint
    int ChosenHintKind = 0;   // hint kind chosen in the hint menu: 0 meaning .. 4 word
    int CueFillTipCount = 0;  // left clicks on the word row since start
    int PhraseTipCount = 0;   // phrases the word row revealed since start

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
    // False when nothing was stepped to: no key word in the lesson, or a next lesson that
    // could not be opened.
    bool GoOnToNextWordOrPast();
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

// The inside of `fillin`, which MakeFillIn built (for fillin's own tests).
inline Inside& InsideOf(FillIn& fillin) { return static_cast<Inside&>(fillin); }

}  // namespace fillin
