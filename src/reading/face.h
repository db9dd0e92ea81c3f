#pragma once
// What the other subsystems call of the reading subsystem (full-text browse, single-sentence
// study, the mini player and the sentence navigation every sentence-based mode shares), and
// the state they read. Its inside is reading/reading.h, for reading's own files and tests.
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace app {
class MainControls;
class MainForm;
}  // namespace app

namespace ui {
class Button;
}

namespace reading {

// The caption of the full-text menu item ShowIndex while the sentence numbers are shown.
inline constexpr std::string_view kHideNumbersCaption = "隐藏句子序号";
// The caption of the full-text menu item PointSen while only key sentences are shown.
inline constexpr std::string_view kFilterOnCaption = "显示全文";
// Black as the learner's key-word colour: pure black would read as a plain word.
inline constexpr long kNearBlack = 0x010101;

class Reading {
public:
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    virtual ~Reading() = default;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    virtual void BindHandlers() = 0;

    // Rebuilds the full-text page in the layout the Chinese-lines check and the course call for.
    virtual void SetEnglishMode() = 0;
    // Hides the double-click Chinese pop-up, and the sentences under it go back up into the
    // room it made for itself.
    virtual void HideChinesePopUp() = 0;
    // Sentence by sentence with icons or numbers, note icons and the Chinese lines; also
    // sizes and stacks the rows of translation practice.
    virtual void ShowEnglishChinese() = 0;
    // The same without the Chinese lines, sentences 165 apart.
    virtual void OnlyShowEnglish() = 0;
    // Running text in paragraphs; relies on ShowEnglishChinese for the translation rows.
    virtual void ShowTextMode() = 0;
    // The first sentence's speaker, translation speaker and number centred on its first line.
    virtual void AlignFirstSentenceIcons() = 0;
    // The current course is one the full text shows as running text: its title found, as
    // it is spelt, anywhere in the list of AllTextStyleBooksLabel.
    virtual bool IsRunningTextCourse() const = 0;
    // A page shorter than its view (a short lesson) grows within the view to hold the
    // beginner tip shown on it; called after the page's height is set.
    virtual void KeepPageTipsWhole() = 0;

    // The Chinese of the whole lesson to the clipboard.
    virtual void CopyChinese() = 0;

    // With Ctrl held (AllSetWord), marks or unmarks full-text word AllCurrentWord of
    // the current sentence (already shown) as key word, in the record, the file and the labels.
    virtual void SetAllKeyWord() = 0;
    // Switches the key-sentence filter on or off and reloads the lesson; refuses in a box
    // when the lesson has no key sentence.
    virtual void ToggleKeySentenceFilter() = 0;
    // While the filter is on: the Label2 element that holds the whole-lesson copy of
    // filtered sentence `sentence` (0 for none). Every edit of a record writes that copy.
    virtual int KeySenCopyIndex(int sentence) const = 0;

    // Lays the mini player's strip out for the current sentence (in the mini player only):
    // the words wrapped before the screen's edge, the Chinese line under them, the window sized to it.
    virtual void SetMiniMode() = 0;
    // Leaves the mini player: the mode and the window state it was entered from come back.
    virtual void MiniClose() = 0;
    virtual void MiniLabel_MouseUp() = 0;
    // "退出" (and the strip's close button): leaves the mini player, the subtitle bar under the video.
    virtual void MiniExit_Click(int index) = 0;

    // The next sentence, stopping at the last; the previous one, stopping at sentence 1;
    // sentence 1; the lesson-end action (the next lesson when automatic lesson change is
    // ticked, else sentence 1). Each shows the sentence in every panel, chooses its
    // practice word and plays it by the mode's read count.
    virtual void SenNextCommand_Click() = 0;
    virtual void SenBackCommand_Click() = 0;
    virtual void GoToFirstSentence() = 0;
    virtual void SenBegainCommand_Click() = 0;
    // Plays the current sentence again from its start, its repeats counted afresh.
    virtual void SenPlayCommand_Click() = 0;
    // Sentence study's advance after the sentence's repeats, in automatic mode.
    virtual void SenAutoRead() = 0;
    // The mini player's advance once a sentence has been read MiniReadCount times: the
    // next sentence, and at the lesson end sentence 1 or the next lesson of the course
    // (lesson 1 after the last, or when the next lesson's file is missing).
    virtual void MiniNextSen() = 0;

    // Word i the practice word of the sentence, looked up and read aloud (the word clicks
    // of the mini player and of the video subtitles).
    virtual void ChooseAndLookUpWord(int i) = 0;
    // The looked-up word in the tip, the tip at the mouse, kept on the screen's right edge.
    virtual void FillWordTip() = 0;

    int AllCurrentWord = 0;  // the word label last right-clicked; the key-word toggle acts on it
    int ModeBeforeMini = 0;  // the mode the mini player was entered from
    int RunCount = 0;        // program starts including this one, counted by the settings file
    int PlayMode = 0;        // sentence study: 0 manual, 1 automatic advance
    int PointKind = 0;       // 1 when the learner last pointed at a sentence of the full text

    std::string AllChineseCheck = "1";  // the full text shows its Chinese lines unless "0"
    int ShowSenNum = 0;                 // the full text's sentence numbers shown unless 0
    int MiniShowChinese = 0;            // the mini player's Chinese line hidden unless 0

protected:
    Reading() = default;
};

// The reading subsystem of window `form`.
std::unique_ptr<Reading> MakeReading(app::MainForm& form);

// The two groups of sentence buttons whose Enabled states change together: whether a previous
// and a next sentence exist. Each holds the button of sentence study, free spelling, sentence
// recall and word dictation, so that a step sets them all at once.
std::array<ui::Button*, 4> PreviousSentenceButtons(const app::MainControls& m);
std::array<ui::Button*, 4> NextSentenceButtons(const app::MainControls& m);

// Whether the sentence may step on to a next one, and back to a previous one: what sentence
// study's "下一句" and "上一句" show, which every panel's steps and the keys follow.
bool CanStepForward(const app::MainControls& m);
bool CanStepBack(const app::MainControls& m);

}  // namespace reading
