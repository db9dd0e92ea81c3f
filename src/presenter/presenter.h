#pragma once
// The inside of the sentence presenter: the steps of showing a sentence, the word label
// builder and the presenter's own state, for its own files and tests. Other subsystems
// call it through presenter/face.h.
#include <string>
#include <string_view>

#include "presenter/face.h"

namespace ui {
class Label;
}

namespace presenter {

class Inside final : public Presenter {
public:
    explicit Inside(app::MainForm& form);

    // The face's procedures.
    void ShowCurrentSen() override;
    void SetRowWidths() override;
    void PlaceChineseFollowers() override;
    void SizeVideoArea() override;
    void PlaceMarkersAfterLastWord() override;

    // Builds the word labels of every panel for the current sentence from its English field.
    void SetWordLabel();
    void SetSenWordLabels() { SetWordLabel(); }

    // --- The current sentence as the presenter set it ---
    // First six "#" of the current sentence's record (1-based byte positions, 0 where missing).
    int HashPos1 = 0, HashPos2 = 0, HashPos3 = 0, HashPos4 = 0, HashPos5 = 0, HashPos6 = 0;
    std::string StoredNote;              // the note as stored
    std::string OldSenStart, OldSenEnd;  // start and end as the record writes them (seconds)
    int ShowClickCount = 0;              // the word ordering's choices
    // Scratch of the label loops.
    int WordLoopIndex2 = 0, SenLoopIndex = 0;
    // The two merged records offered by the merge items.
    std::string NextSaveRec, LastSaveRec;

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

// The inside of `presenter`, which MakePresenter built (for the presenter's own tests).
inline Inside& InsideOf(Presenter& presenter) { return static_cast<Inside&>(presenter); }

}  // namespace presenter
