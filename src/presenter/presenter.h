#pragma once
// The sentence presenter: makes sentence f current in every study panel at once, and
// builds the word labels of every panel from the sentence's English field.
// Procedures take no arguments: the caller sets m.f and calls ShowCurrentSen().
#include <string>

namespace app {
class MainForm;
}

namespace presenter {

class Presenter {
public:
    explicit Presenter(app::MainForm& form);
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Shows sentence f (bounded to the lesson first) in every panel.
    void ShowCurrentSen();
    // Builds the word labels of every panel for sentence f from its English field.
    void SetWordLabel();
    void SetSenWordLabels() { SetWordLabel(); }

private:
    // Opening steps: record, texts, note, per-sentence resets.
    void SetPlayerVolumes();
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
    void SetRowWidths();
    void PlaceFreeSpellingSentence();
    void PlaceSentenceChinese();
    void PlaceChineseFollowers();
    void SetPositionCaptions();
    void ResetCounters();
    void UnderlineFullTextSentence();
    void ScrollViews();
    void SizeVideoArea();
    // Navigation, resets of the panels and end-of-lesson tips.
    void SetNavigationButtons();
    void ResetPanels();
    void ShowEndOfLessonTip();
    // Intervals and merge previews.
    void SetRepeatIntervals();
    void PrepareMergePreviews();
    // Word label builder parts.
    void HideWordLabels();
    void BuildToken(int i, std::string_view token);
    void SetExerciseStates(int i);
    void PlaceMarkersAfterLastWord();

    bool BackupEngine() const;
    int LastSentence() const;  // the number in SenCountLabel

    app::MainForm& m;
    // The record's start and end texts: the voice-timing boxes show them as written.
    std::string startText_, endText_;
};

}  // namespace presenter
