#pragma once
// The reading subsystem: full-text browse, single-sentence study and the mini player,
// and the sentence navigation every sentence-based mode shares.
namespace app {
class MainForm;
}

namespace reading {

class Reading {
public:
    explicit Reading(app::MainForm& form) : m(form) {}
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    void SetEnglishMode();  // PENDING: least full-text layout, the words in rows on the page
    void bmq() {}  // PENDING: switches the key-sentence filter and reloads the lesson
    void PointSen_Click() { bmq(); }

    // Commands of the reading modes' menus.
    void MiniBack_Click() {}  // PENDING: mini player: previous sentence
    void MiniNext_Click() {}  // PENDING: mini player: next sentence, next lesson or first sentence, as the caption says
    void MiniPlay_Click() {}  // PENDING: mini player: reads the sentence
    void MiniPause_Click() {}  // PENDING: mini player: pauses or continues, caption "暂停"/"继续"
    void MiniChinese_Click() {}  // PENDING: mini player: Chinese line shown or hidden, caption switched
    void MiniClose() {}  // PENDING: leaves the mini player
    void SenModeChinese_Click() {}  // PENDING: sentence study: Chinese line shown or hidden, caption switched
    void CopySen_Click() {}  // PENDING: copies the sentence to the clipboard
    void bms_Click(int index) {}  // PENDING: index 0 copies the full text to the clipboard
    void ShowIndex_Click() {}  // PENDING: sentence numbers of the full text on or off, caption switched
    void SetSenColor_Click() {}  // PENDING: key-sentence colour from the colour dialog
    void KeyWordColor_Click() {}  // PENDING: key-word colour from the colour dialog

    // --- Sentence navigation (sentence_navigation.cpp) ---
    // The next sentence, stopping at the last; the previous one, stopping at sentence 1;
    // sentence 1; the lesson-end action (the next lesson when automatic lesson change is
    // ticked, else sentence 1). Each shows the sentence in every panel, chooses its
    // practice word and plays it by the mode's read count.
    void SenNextCommand_Click();
    void SenBackCommand_Click();
    void SenFrist();
    void SenBegainCommand_Click();
    // Plays the current sentence again from its start, its repeats counted afresh.
    void SenPlayCommand_Click();
    // Sentence study's advance after the sentence's repeats, in automatic mode.
    void SenAutoRead();
    void MiniNextSen() {}  // PENDING: the mini player's advance rule

    // The first sentence's speaker, translation speaker and number centred on its first line.
    void AlignFirstSentenceIcons();

    int PlayMode = 0;   // sentence study: 0 manual, 1 automatic advance
    int PointKind = 0;  // 1 when the learner last pointed at a sentence of the full text

private:
    int LastSentence() const;  // the number in SenCountLabel
    void ShowSentenceAndPlay();
    // A test's results page is closed before word dictation goes back to sentence 1.
    void CloseTestResults();

    app::MainForm& m;
};

}  // namespace reading
