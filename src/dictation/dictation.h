#pragma once
// The dictation subsystem: word dictation, free spelling and reverse dictation, the score
// of a sentence with its verdict, and the results of a lesson and a course.
#include <optional>
#include <string>
#include <string_view>

namespace app {
class MainForm;
}
namespace ui {
class Image;
class Label;
class ListBox;
class PictureBox;
class RichTextBox;
}

namespace dictation {

class Dictation {
public:
    explicit Dictation(app::MainForm& form);
    Dictation(const Dictation&) = delete;
    Dictation& operator=(const Dictation&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    // --- Word dictation (word_dictation.cpp, word_typing.cpp) ---
    // Walks the typing box to the next open blank of the current sentence; with none left the
    // sentence is complete (banner, sound and, in test mode, the verdict).
    void FindNextWrite();
    void WriteWordText_KeyPress(int& keyAscii);
    // The typing check, after every change of the box's text, typed or set by the program.
    void WriteWordText_Change();
    // The wrong-word step: the wrong part selected, the score lowered.
    void WordCheck();
    void WriteWordText_MouseUp(int button);
    void WriteWordLabel_MouseUp(int index, int button);
    void WriteWordLabel_MouseMove();
    void WriteWordModePicture_Click();
    void WriteWordModePicture_MouseDown(int button);
    void WriteWordModePicture_MouseMove();
    void WriteWordChineseLabel_Click();
    // The delayed focus of the typing box after a step to another sentence.
    void Timer18_Timer();

    // --- Score and verdict (verdict.cpp) ---
    void WriteResults();  // word dictation's verdict in test mode
    void BackResults();   // reverse dictation's verdict
    // Word dictation's banner text by how the last word was completed.
    void SetWritePicture();
    void LookTip_Click();  // the scoring rules

    // --- The button bar and the steps between blanks (button_bar.cpp, word_steps.cpp) ---
    // Lays the bar out by DpiRatio for practice or test mode.
    void SetModeCommand();
    void WriteCommand_MouseDown(int index, int button);
    void WriteCommand_MouseMove(int index);
    void WriteCommand_MouseUp(int index, int button);
    void Timer14_Timer();
    void Timer15_Timer();
    void Timer16_Timer();
    void Timer17_Timer();
    void WritWordNext();   // fills the current blank and goes to the next
    void WritWordBack();   // back to the previous blank
    void WriteToRest();    // the sentence again from its first blank, the score back at 100
    void ReturnWrite();    // leaves the whole-word box for the typing box
    void SetUseNum();      // the beginner tips' places by their use counters
    // The zero-based index of the character of `box` nearest to (x, y), twips in its client area.
    int Return_Offset(const ui::RichTextBox& box, float x, float y) const;

    // --- Reverse dictation (reverse_dictation.cpp, reverse_mouse.cpp) ---
    // The first covered word becomes the target; with none left the sentence is complete.
    void FindNextBack();
    void BackText_Change();  // the target chosen by the typed text, the wrong and the right word
    void BackText_KeyPress(int& keyAscii);
    void RevealBackWord();   // the target uncovered, on to the next
    void BackToRest();       // every word covered again, the score back at 100
    void BackCaption();      // the prompts of the sub-mode
    void OrderPointBack();   // the marker to the previous covered word
    void OrderPointNext();   // the marker to the next covered word
    // Every word of the sentence covered again, the other tokens plain.
    void CoverByTokenRule();
    void BackLabel_MouseUp(int index, int button);
    void BackLabel_MouseMove();
    void BackText_MouseUp(int button);
    void BackModePicture_MouseDown(int button);
    void BackModePicture_MouseUp(int button);
    void BackModeCommand_MouseDown(int index, int button);
    void BackModeCommand_MouseMove(int index);
    void BackModeCommand_MouseUp(int index, int button);
    bool BackTargetFixed = false;  // the target was designated, not chosen by the typing
    int BackCueWord = 0;           // the word last right-clicked for a hint

    // --- Free spelling (free_spelling.cpp, free_spelling_layout.cpp) ---
    void SetWriteSenEnglishLabel();  // the masked sentence: every letter "_"
    void WriteText_KeyPress(int& keyAscii);  // Enter checks the letters, or goes on after a right check
    void WriteNextText();    // the typed text up to its first wrong letter, and one character more
    void WriteBackText();    // the character before the caret and all after it gone
    void WriteEnglishCue();  // the English sentence shown, at its cost
    void WriteChineseCue();  // the Chinese sentence shown
    void WriteSenChineseLabel_Click();
    void SetEnglishText_Click();
    void SetChineseText_Click();
    void RichTextBox2_MouseMove(double x, double y);
    void RichTextBox2_MouseUp(int button);
    void WriteModePicture_MouseDown(int button);
    void WriteModePicture_MouseUp(int button);
    void WriteText_MouseDown(int button);
    void WriteSenBackCommand_Click();
    void WriteSenNextCommand_Click();
    void WriteModeCommand_Click(int index);
    void WriteModeCommand_MouseDown(int index, int button);
    void WriteModeCommand_MouseMove(int index);
    void WriteModeCommand_MouseUp(int index);
    // The one click handler of the banner array; the copy area of word-in-sentence study.
    void Picture7_Click(int index);
    void RecordCopyPicture_Click();
    // Lays free spelling's sentence out in rows at PenRowWidth and stacks the panel under it.
    void SetWriteSenLayout();
    int PenMouseCharOffset = 0;  // the character of the sentence box under the mouse

    // --- Results page (results_panel.cpp, results_clear.cpp) ---
    // Fills the lists of the lesson's passed and unpassed sentences and of the course's
    // finished and unfinished lessons, places the page and shows it.
    void ShowResults();
    void List1_MouseUp();  // the sentences not passed: go to the one clicked
    void List2_MouseUp();  // the sentences passed
    void Option1_Click();  // the course view
    void Option2_Click();  // the lesson view
    // Clears the passes of the current lesson; false when it is refused (only key sentences
    // are shown).
    bool ClearToResults();
    void ClearBookResults();  // every lesson of the course
    void ResultsSetCommand_Click(int index);
    void ResultsPicture_MouseDown(double x, double y);
    void ResultsPicture_MouseMove(int button, double x, double y);

    // --- Settings menus (settings_menus.cpp) ---
    // After a practice or test choice: the items, panels and banners of that mode; test
    // mode restarts the sentence.
    void ShowTestModeEntries();
    void SenSetChinese_Click();
    void BackSetChinese_Click();
    void WriteReadWord_Click();  // after its tick flipped: where the word-correct banner stands
    void BackReadWord_Click();

    // Applies the dictation sub-mode chosen in the menus (Form2's WriteSubMode).
    void WriteModeLoad();
    // In a dictation mode: ModeIndex becomes the mode of WriteMode and only that mode's
    // click area of the dictation tab stays shown; nothing in other modes.
    void SetWriteMode();

    int WriteMode = 2;  // dictation sub-mode code of the panel
    int HintBoxLetterCount = 0;        // letters the hint box's letter hint shows
    int BackWordIndex = 0;   // reverse dictation's target word (token number)
    int WordRightCount = 0;  // how often the current dictation word was found typed right
    int TypeCheckPos = 0;    // where the last wrong word first went wrong
    // Words completed right and wrong-word steps since start-up (never saved): beginners'
    // tips show until they reach their limits.
    int SpellRightCount = 0, SpellWrongCount = 0;
    int ClickTipUseCount = 0;  // uses of the click tip; nothing counts them yet

private:
    void LoadOwnElements();
    void BuildButtonBar();
    void BuildResultsPage();
    void PlaceOwnControls();
    void CueButtonUp(int button);
    // The sentence buttons every dictation bar has: 1 the previous sentence, 2 the next,
    // 3 the sentence again from its start; false for any other index.
    bool SentenceButtonStep(int index);
    bool IsBlankToken(int index) const;  // a word token of the current sentence
    int FirstBlank() const;              // 0 when the sentence has none
    void ResetScore();
    // Reverse dictation's pieces.
    bool Covered(int index) const;
    bool HasBackTarget() const;
    void PlaceMarkerUnder(int index, double gap);
    void BackWrongWord(const std::string& typed, const std::string& target);
    void ChooseBackTargetByText(const std::string& typed);
    void ShowBackWordPanel();
    void SetBackRightTipText(const char* text);
    void DesignateBackTarget();
    void DesignateWord(int index);
    void OpenBackCueBox(double left, double top);
    void HideBackToFirstTip();
    // Free spelling's pieces.
    void FocusWriteText();
    void SizeSentenceBoxToLabel();
    void MarkWrongLetter();
    int PenWrongPosIndex() const;
    void CheckFreeSpelling();
    void ShowEnglishInBox();
    void CoverFreeSpellingChinese();
    void ShowCheckPicture(ui::Image& image, bool on);
    void SwitchEnglish(bool byImage);
    void SwitchChinese(bool byImage);
    void LookUpWordUnderMouse();
    void MeasureSentenceRows();
    // The results page's pieces.
    void GoToListedSentence(const ui::ListBox& list, std::string_view emptyText);
    void FinishClear();
    bool RefuseClearWhileFiltered();
    double DragX = 0, DragY = 0;
    // Word dictation's pieces.
    void RevealWord(int index);
    void PlaceBoxOn(int index);
    void CompleteSentence();
    bool SentenceComplete() const;
    void TakeTokenWord(int index);  // CurrentWord = the headword of token `index`
    std::string SurfaceForm(int index) const;
    std::string HeadwordForm(int index) const;
    void TypingCheck();
    void CheckTerminator(const std::string& typed, const std::string& surface, const std::string& headword);
    void ShowRightState();
    void PlaceTick();
    void ReadAfterSpelling();
    void AcceptTypedWord();
    void SetRightTipText(const char* text);
    // A tip panel as wide as its self-sizing text and the margin around it.
    void FitTipToText(ui::PictureBox& tip, const ui::Label& text) const;
    void ShowWordOf(int index);  // the word panel for token `index`, read aloud
    void FocusTypingBox();
    // The verdicts' common pass: the record marked, the lesson saved, the progress shown.
    void PassSentence();
    void MarkLessonFinished();
    void ShowBanner(int textIndex, int banner, int border, const std::string& text);
    // The results file of the current course: nullopt when it is missing or unreadable.
    std::optional<std::string> ReadResultsFile() const;
    bool WriteResultsFile(const std::string& text);

    app::MainForm& m;
    bool wrongCheckedThisKeystroke_ = false;
    int changeDepth_ = 0;
};

}  // namespace dictation
