#pragma once
// The sentence presenter: makes the current sentence current in every study panel at once, and
// builds the word labels of every panel from the sentence's English field.
// Procedures take no arguments: the caller sets m.CurrentSentence and calls ShowCurrentSen().
#include <string>

namespace app {
class MainForm;
}
namespace ui {
class Label;
}

namespace presenter {

class Presenter {
public:
    explicit Presenter(app::MainForm& form);
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Shows the current sentence (bounded to the lesson first) in every panel.
    void ShowCurrentSen();
    // Builds the word labels of every panel for the current sentence from its English field.
    void SetWordLabel();
    void SetSenWordLabels() { SetWordLabel(); }

    // --- The current sentence as the presenter set it ---
    // First six "#" of the current sentence's record (1-based byte positions, 0 where missing).
    int HashPos1 = 0, HashPos2 = 0, HashPos3 = 0, HashPos4 = 0, HashPos5 = 0, HashPos6 = 0;
    std::string StoredNote;                   // the note as stored
    std::string DictationPassMark;                   // "1" once the sentence's dictation passed
    std::string OldSenStart, OldSenEnd;  // start and end as the record writes them (seconds)
    double SenRowWidth = 0;           // wrap width of sentence study's Chinese line
    double PenRowWidth = 0;           // wrap width of free spelling's sentence
    int AllSenOffset = 0;             // full-text label just before the current sentence's first token
    // The word labels of the current sentence: tokens, blanks, ordering choices, subtitle width.
    int SenWordCount = 0, BlankCount = 0, ShowClickCount = 0;
    double VideoWordWidth = 0;
    // Scratch of the token walk and of the label loops.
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
    // Panel settings the presenter reads. A Chinese check shows the mode's Chinese line when
    // not 0, else its cover.
    int SenChineseCheck = 1;          // sentence study
    int ClickChineseCheck = 1;        // sentence recall
    int WordChineseCheck = 1;         // word dictation
    int OrderChineseCheck = 1;        // word ordering
    int BackChineseCheck = 1;         // reverse dictation
    int WriteEnglishCheck = 1;        // free spelling shows its English when 1
    int WriteChineseCheck = 1;        // free spelling shows its Chinese when not 0
    double AutoCueMode = 0;           // automatic hints in word dictation unless 0

    // Placements the window layout repeats after a change of window state: the wrap widths,
    // the Chinese lines that copy sentence study's, the video area's height and the banners
    // and key-sentence icon after the last token.
    void SetRowWidths();
    void PlaceChineseFollowers();
    void SizeVideoArea();
    void PlaceMarkersAfterLastWord();

private:
    // Opening steps: record, texts, note, per-sentence resets.
    void SetPlayerVolumes();
    void OpenNotebookSource();
    void ResetInputState();
    void ColourSentenceStrip();
    void BoundSentence();
    void ShowTranslationUnderline();
    void ParseRecord();
    void FillTexts();
    void FillFreeSpellingEnglish();
    void ShowNote();
    void ResetDictationInput();
    void ShowDoneMarks();
    // Layout and counters.
    void PlaceFreeSpellingSentence();
    void PlaceSentenceChinese();
    void SetPositionCaptions();
    void ResetCounters();
    void UnderlineFullTextSentence();
    void ScrollViews();
    // Navigation, resets of the panels and end-of-lesson tips.
    void SetNavigationButtons();
    void ResetPanels();
    void PlaceVideoWindow();
    void CentreEnglishCheckImage();
    void ResetOrderingAndReverse();
    void PrepareBanners();
    void ResetMiniWindow();
    void ShowChineseCovers();
    void ShowEndOfLessonTip();
    // Intervals and merge previews.
    void SetRepeatIntervals();
    void CopyToOtherPanels();
    void PrepareMergePreviews();
    // Word label builder parts.
    void HideWordLabels();
    void BuildToken(int i, std::string_view token);
    void SetExerciseStates(int i);

    bool BackupEngine() const;
    int LastSentence() const;  // the number in SenCountLabel
    // The record of the current sentence; none in an empty lesson, whose arrays still hold the
    // sentences of an earlier one.
    const ui::Label* CurrentRecord() const;

    app::MainForm& m;
    // The record's start and end texts: the voice-timing boxes show them as written.
    std::string startText_, endText_;
};

}  // namespace presenter
