#pragma once
// The reading subsystem: full-text browse, single-sentence study and the mini player,
// and the sentence navigation every sentence-based mode shares.
#include <string>
#include <string_view>
#include <vector>

#include "reading/clicked_sentence.h"
#include "reading/clipboard_texts.h"
#include "reading/filter_index_map.h"

namespace app {
class MainForm;
}

namespace ui {
class Label;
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
    explicit Reading(app::MainForm& form) : m(form) {}
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    // --- Full-text layouts (full_text_layout.cpp) ---
    // Rebuilds the full-text page in the layout the Chinese-lines check and the course call for.
    void SetEnglishMode();
    // Sentence by sentence with icons or numbers, note icons and the Chinese lines; also
    // sizes and stacks the rows of translation practice.
    void ShowEnglishChinese();
    // The same without the Chinese lines, sentences 165 apart.
    void OnlyShowEnglish();
    // Running text in paragraphs; relies on ShowEnglishChinese for the translation rows.
    void ShowTextMode();

    // --- Copying to the clipboard (clipboard_copy.cpp) ---
    // The whole lesson as the full-text page shows it; sentence study's sentence; the
    // Chinese of the whole lesson.
    void CopyTo();
    void SenCopyTo();
    void CopyChinese();

    // --- Full-text clicks (full_text_clicks.cpp) ---
    void AllWordTextLabel_MouseDown(int n);
    void AllWordTextLabel_MouseUp(int n, int button);
    void AllVoiceImage_MouseDown(int i);
    void AllVoiceImage_MouseUp(int i, int button);
    void AllVoiceImage_MouseMove(int i);
    void AllWordTextPicture_MouseMove();
    int AllClickCount = 0;       // left clicks on the page's words in this run
    int AllVoiceClickCount = 0;  // clicks on the speaker icons in this run
    int AllCurrentWord = 0;      // the word label last right-clicked; the key-word toggle acts on it
    // While only key sentences are shown (the PointSen caption).
    bool KeySenFilterOn() const;

    // --- Key words and key sentences (key_marks.cpp) ---
    // With Ctrl held (AllSetWord), marks or unmarks full-text word AllCurrentWord of
    // the current sentence (already shown) as key word, in the record, the file and the labels.
    void SetAllKeyWord();

    // --- Numbers, Chinese lines and notes of the full text (full_text_chinese.cpp) ---
    void AllChineseCheckLabel_Click();
    // The Chinese of the double-clicked sentence in a pop-up, while the lines are hidden.
    void AllWordTextLabel_DblClick(int n);
    void AllChineseLabel_Click();
    void AllChineseLabel_MouseDown(int button);
    // Sentence numbers in place of the speaker icons, or back; the page laid out again.
    void TheSenIndex();
    void NoteImage_Click(int i);

    // --- Key-sentence filter (key_sentence_filter.cpp) ---
    // Switches the filter on or off and reloads the lesson; refuses in a box when the
    // lesson has no key sentence.
    void ToggleKeySentenceFilter();
    // While the filter is on: the Label2 element that holds the whole-lesson copy of
    // filtered sentence `sentence` (0 for none). Every edit of a record writes that copy.
    int KeySenCopyIndex(int sentence) const { return KeySenIndexMap.WholeIndex(sentence); }
    // Filtered sentence <-> whole-lesson record, built when the filter goes on.
    FilterIndexMap KeySenIndexMap;

    // --- Full-text scrolling and page clicks (full_text_scroll.cpp) ---
    void AllWordUpCommand_Click();
    void AllWordDownCommand_Click();
    void Combo2_KeyDown(int keyCode);
    void AllWordMoveImage_MouseDown(double x, double y);
    void AllWordMoveImage_MouseMove(int button, double y);
    void AllWordMainPicture_Click();
    void AllWordTextPicture_Click();
    void AllWordModePicture_Click();
    void AllWordMainPicture_MouseDown(int button);
    void AllWordMainPicture_MouseMove();
    void AllWordModePicture_MouseMove();

    void PointSen_Click() { ToggleKeySentenceFilter(); }

    // Commands of the reading modes' menus.
    // Mini player (mini_player_controls.cpp): previous sentence; next sentence, next lesson
    // or first sentence as the caption says; the sentence again; pause or go on.
    void MiniBack_Click() { SenBackCommand_Click(); }
    void MiniNext_Click();
    void MiniPlay_Click() { SenPlayCommand_Click(); }
    void MiniPause_Click();
    // The Chinese line shown or hidden, the caption switched and the strip's height fitted.
    void MiniChinese_Click();
    // "退出" (and the strip's close button): leaves the mini player, the subtitle bar under the video.
    void MiniExit_Click(int index);

    // --- The mini player's strip (mini_player_window.cpp) ---
    // Entering from "迷你" on the option strip: the window shrinks to the strip, topmost.
    void MiniLabel_MouseDown();
    void MiniLabel_MouseUp();
    // Lays the strip out for the current sentence (in the mini player only): the words wrapped before
    // the screen's edge, the Chinese line under them, the window sized to it.
    void SetMiniMode();
    // Leaves the mini player: the mode and the window state it was entered from come back.
    void MiniClose();
    // Dragging the window by the grip; another button opens the strip's menu.
    void Image15_MouseDown(int button, double x, double y);
    void Image15_MouseMove(int button, double x, double y);
    // A left click opens the menu; a right click on a word looks it up into the word tip.
    void MiniEnglishTextLabel_MouseUp(int i, int button);
    int ModeBeforeMini = 0;  // the mode the mini player was entered from
    // Sentence study's Chinese sentence and note shown or hidden, the caption switched.
    void SenModeChinese_Click();
    void CopySen_Click() { SenCopyTo(); }
    void bms_Click(int index);  // index 0 copies the full text; 1 is the separator
    void ShowIndex_Click() { TheSenIndex(); }
    // The key-sentence and key-word colours from the colour dialog; Cancel changes nothing.
    void SetSenColor_Click();
    void KeyWordColor_Click();

    // --- Sentence study's panel (sentence_panel.cpp) ---
    // A click on a word looks it up and makes it the practice word; Ctrl and Shift add
    // the key marks and the notebook.
    void SenWordLabel_MouseUp(int i, int button);
    void SenModePicture_MouseMove();
    void SenModePicture_MouseDown(int button);
    // The Chinese masked for this sentence only.
    void SenChineseLabel_Click();
    // The note box opened for typing.
    void NoneNotePicture_Click();
    void SenNoteText_KeyUp();
    void SenPlayCommand_MouseDown(int button);
    void SenBegainCommand_MouseMove();
    // The back-to-first tip hidden unless the mouse rests on it.
    void HideBackToFirstTip();

    // --- Sentence navigation (sentence_navigation.cpp) ---
    // The next sentence, stopping at the last; the previous one, stopping at sentence 1;
    // sentence 1; the lesson-end action (the next lesson when automatic lesson change is
    // ticked, else sentence 1). Each shows the sentence in every panel, chooses its
    // practice word and plays it by the mode's read count.
    void SenNextCommand_Click();
    void SenBackCommand_Click();
    void GoToFirstSentence();
    void SenBegainCommand_Click();
    // Plays the current sentence again from its start, its repeats counted afresh.
    void SenPlayCommand_Click();
    // Sentence study's advance after the sentence's repeats, in automatic mode.
    void SenAutoRead();
    // The mini player's advance once a sentence has been read MiniReadCount times: the
    // next sentence, and at the lesson end sentence 1 or the next lesson of the course
    // (lesson 1 after the last, or when the next lesson's file is missing).
    void MiniNextSen();

    // The first sentence's speaker, translation speaker and number centred on its first line.
    void AlignFirstSentenceIcons();

    int RunCount = 0;   // program starts including this one, counted by the settings file
    int PlayMode = 0;   // sentence study: 0 manual, 1 automatic advance
    int PointKind = 0;  // 1 when the learner last pointed at a sentence of the full text

    std::string AllChineseCheck = "1";  // the full text shows its Chinese lines unless "0"
    // The current course is one the full text shows as running text: its title found, as
    // it is spelt, anywhere in the list of AllTextStyleBooksLabel.
    bool IsRunningTextCourse() const;
    int ShowSenNum = 0;                 // the full text's sentence numbers shown unless 0
    int MiniShowChinese = 0;            // the mini player's Chinese line hidden unless 0
    double DragX = 0, DragY = 0;        // where the mouse went down in the thumb

    // Word i the practice word of the sentence, looked up and read aloud (the word clicks
    // of the mini player and of the video subtitles).
    void ChooseAndLookUpWord(int i);
    // The looked-up word in the tip, the tip at the mouse, kept on the screen's right edge.
    void FillWordTip();

private:
    void DesignFullTextTemplates();
    void BindMiniPlayer();
    bool MiniChineseShown() const;
    // The strip ends 90 below its Chinese line or its last word line; the window follows.
    void FitMiniHeight(bool chineseShown);
    // The word tip window out of sight above the screen (moved, not hidden).
    void HideWordTip();
    void OpenMiniMenu();
    void PlaceSubtitleBarUnderVideo();
    // Ctrl held: word token i of the current sentence marked or unmarked as key word.
    void ToggleKeyWord(int i);
    void BindSentencePanel();
    bool NextLessonExists() const;
    // Algorithm of the clicked sentence: current, and the sentence's underlines shown.
    ClickedSentence UnderlineClickedSentence(int n);
    void LeftClickOnWord(int n);
    void RightClickOnWord(int n);
    void LookUpClickedWord(int token);
    // Token `token` of the current sentence looked up in the dictionary and read aloud.
    void LookUpToken(int token);
    // Shift at a left click: the sentence into the notebook, or out of it when open.
    void FileOrDeleteInNotebook();
    void ClearHeldKeysInNotebook();
    // The page menu, its key-sentence item captioned for the current sentence.
    void OpenPageMenu();
    void SwitchFilterOn(const std::vector<std::string_view>& records);
    std::vector<SentenceTexts> LessonTexts() const;
    bool NumbersShown() const;
    bool ChineseLinesShown() const;
    void ScrollPageToTop();
    void LayOutSentences(bool chineseLines);
    void LayOutTranslationRow(int row, const ui::Label& sentenceEnd, const ui::Label& firstLabel, double widest);
    void PlaceNoteIcon(int sentence, const ui::Label& lastToken, double top);
    void ShowNumbersOrSpeakers();
    // One scroll step of the page (or none), then the thumb follows.
    void ScrollPage(double newTop);
    void FocusPage();
    void MouseMoveFocusRule();

    int LastSentence() const;  // the number in SenCountLabel
    void ShowSentenceAndPlay();
    // A test's results page is closed before word dictation goes back to sentence 1.
    void CloseTestResults();

    app::MainForm& m;
};

}  // namespace reading
