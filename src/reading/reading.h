#pragma once
// The inside of the reading subsystem: its handlers, private procedures and own state, for
// reading's own files and tests. Other subsystems call it through reading/face.h.
#include <string>
#include <string_view>
#include <vector>

#include "reading/clicked_sentence.h"
#include "reading/clipboard_texts.h"
#include "reading/face.h"
#include "reading/filter_index_map.h"

namespace ui {
class Label;
class PictureBox;
}  // namespace ui

namespace reading {

class Inside final : public Reading {
public:
    explicit Inside(app::MainForm& form) : m(form) {}

    // The face's procedures.
    void BindHandlers() override;
    void SetEnglishMode() override;
    void ShowEnglishChinese() override;
    void OnlyShowEnglish() override;
    void ShowTextMode() override;
    void AlignFirstSentenceIcons() override;
    bool IsRunningTextCourse() const override;
    void CopyChinese() override;
    void SetAllKeyWord() override;
    void KeepPageTipsWhole() override;
    void ToggleKeySentenceFilter() override;
    int KeySenCopyIndex(int sentence) const override { return KeySenIndexMap.WholeIndex(sentence); }
    void SetMiniMode() override;
    void MiniClose() override;
    void MiniLabel_MouseUp() override;
    void MiniExit_Click(int index) override;
    void SenNextCommand_Click() override;
    void SenBackCommand_Click() override;
    void GoToFirstSentence() override;
    void SenBegainCommand_Click() override;
    void SenPlayCommand_Click() override;
    void SenAutoRead() override;
    void MiniNextSen() override;
    void ChooseAndLookUpWord(int i) override;
    void FillWordTip() override;

    // --- Copying to the clipboard (clipboard_copy.cpp) ---
    // The whole lesson as the full-text page shows it; sentence study's sentence.
    void CopyTo();
    void SenCopyTo();

    // --- Full-text clicks (full_text_clicks.cpp) ---
    void AllWordTextLabel_MouseDown(int n);
    void AllWordTextLabel_MouseUp(int n, int button);
    void AllVoiceImage_MouseDown(int i);
    void AllVoiceImage_MouseUp(int i, int button);
    void AllVoiceImage_MouseMove(int i);
    void AllWordTextPicture_MouseMove();
    int AllClickCount = 0;       // left clicks on the page's words in this run
    int AllVoiceClickCount = 0;  // clicks on the speaker icons in this run
    // While only key sentences are shown (the PointSen caption).
    bool KeySenFilterOn() const;

    // --- Numbers, Chinese lines and notes of the full text (full_text_chinese.cpp) ---
    void AllChineseCheckLabel_Click();
    // The Chinese of the double-clicked sentence in a pop-up, while the lines are hidden.
    void AllWordTextLabel_DblClick(int n);
    void HideChinesePopUp() override;
    void AllChineseLabel_Click();
    void AllChineseLabel_MouseDown(int button);
    // Sentence numbers in place of the speaker icons, or back; the page laid out again.
    void TheSenIndex();
    void NoteImage_Click(int i);

    // --- Key-sentence filter (key_sentence_filter.cpp) ---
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

    // --- The mini player's strip (mini_player_window.cpp) ---
    // Entering from "迷你" on the option strip: the window shrinks to the strip, topmost.
    void MiniLabel_MouseDown();
    // Dragging the window by the grip; another button opens the strip's menu.
    void Image15_MouseDown(int button, double x, double y);
    void Image15_MouseMove(int button, double x, double y);
    // A left click opens the menu; a right click on a word looks it up into the word tip.
    void MiniEnglishTextLabel_MouseUp(int i, int button);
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
    void SenNoteText_GotFocus();
    void SenPlayCommand_MouseDown(int button);
    void SenBegainCommand_MouseMove();
    // The back-to-first tip hidden unless the mouse rests on it.
    void HideBackToFirstTip();

    double DragX = 0, DragY = 0;  // where the mouse went down in the thumb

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
    void PlaceBesideWord(ui::PictureBox& tip, double left, double top);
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
    // The page's controls that stand from `from` down, moved `by` lower (a line's ends too).
    void ShiftPageFrom(double from, double by);
    // The sentences under the pop-up moved down, so that it covers none of their lines.
    void MakeRoomForChinesePopUp(double sentenceBottom);
    void GiveBackChinesePopUpRoom();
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
    // The speaker's speed menu is open, beside the engine tip its click showed.
    bool engineTipWithMenu_ = false;
    // While the Chinese pop-up shows, the page's controls below its sentence (from
    // chinesePopUpFrom_ down) stand chinesePopUpRoom_ lower than the layout put them.
    double chinesePopUpFrom_ = 0, chinesePopUpRoom_ = 0;
};

// The inside of `reading`, which MakeReading built (for reading's own tests).
inline Inside& InsideOf(Reading& reading) { return static_cast<Inside&>(reading); }

}  // namespace reading
