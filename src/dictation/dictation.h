#pragma once
// The inside of the dictation subsystem: word dictation, free spelling and reverse
// dictation, the score of a sentence with its verdict, and the results of a lesson and a
// course, with their handlers, helpers and own state, for dictation's own files and tests.
// Other subsystems call it through dictation/face.h.
#include <optional>
#include <string>
#include <string_view>

#include "base/stored_file.h"
#include "dictation/face.h"

namespace ui {
class Image;
class Label;
class ListBox;
class PictureBox;
class RichTextBox;
}  // namespace ui

namespace dictation {

class Inside final : public Dictation {
public:
    explicit Inside(app::MainForm& form);

    // The face's procedures.
    void BindHandlers() override;
    void FindNextWrite() override;
    void SetWritePicture() override;
    void SetModeCommand() override;
    void WritWordNext() override;
    void WritWordBack() override;
    void WriteToRest() override;
    void ReturnWrite() override;
    void SetUseNum() override;
    void FindNextBack() override;
    void RevealBackWord() override;
    void BackToRest() override;
    void BackCaption() override;
    void FitBackInput() override;
    void OrderPointBack() override;
    void OrderPointNext() override;
    void CoverByTokenRule() override;
    void SetWriteSenEnglishLabel() override;
    void WriteNextText() override;
    void WriteBackText() override;
    void WriteEnglishCue() override;
    void WriteChineseCue() override;
    void SetWriteSenLayout() override;
    void ShowResults() override;
    void MarkLessonIfAllPassed() override;
    void ShowTestModeEntries() override;
    void WriteReadWord_Click() override;
    void BackReadWord_Click() override;
    void WriteModeLoad() override;
    void SetWriteMode() override;

    // --- Word dictation (word_dictation.cpp, word_typing.cpp) ---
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
    void WriteResults();   // word dictation's verdict in test mode
    void BackResults();    // reverse dictation's verdict
    void LookTip_Click();  // the scoring rules

    // --- The button bar and the steps between blanks (button_bar.cpp, word_steps.cpp) ---
    void WriteCommand_MouseDown(int index, int button);
    void WriteCommand_MouseMove(int index);
    void WriteCommand_MouseUp(int index, int button);
    void Timer14_Timer();
    void Timer15_Timer();
    void Timer16_Timer();
    void Timer17_Timer();
    // The zero-based index of the character of `box` nearest to (x, y), twips in its client area.
    int Return_Offset(const ui::RichTextBox& box, float x, float y) const;

    // --- Reverse dictation (reverse_dictation.cpp, reverse_mouse.cpp) ---
    void BackText_Change();  // the target chosen by the typed text, the wrong and the right word
    void BackText_KeyPress(int& keyAscii);
    void BackLabel_MouseUp(int index, int button);
    void BackLabel_MouseMove();
    void BackText_MouseUp(int button);
    void BackModePicture_MouseDown(int button);
    void BackModePicture_MouseUp(int button);
    void BackModeCommand_MouseDown(int index, int button);
    void BackModeCommand_MouseMove(int index);
    void BackModeCommand_MouseUp(int index, int button);

    // --- Free spelling (free_spelling.cpp, free_spelling_layout.cpp) ---
    void WriteText_KeyPress(int& keyAscii);  // Enter checks the letters, or goes on after a right check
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
    int PenMouseCharOffset = 0;  // the character of the sentence box under the mouse

    // --- Results page (results_panel.cpp, results_clear.cpp) ---
    void List1_MouseUp();  // the sentences not passed: go to the one clicked
    void List2_MouseUp();  // the sentences passed
    void Option1_Click();  // the course view
    void Option2_Click();  // the lesson view
    // Clears the passes of the current lesson; false when it is refused (only key sentences
    // are shown) or the lesson file kept its passes. What kept the results file from being
    // written is told, or put in `resultsNotice` when one is given.
    bool ClearToResults(std::string* resultsNotice = nullptr);
    void ClearBookResults();  // every lesson of the course
    void ResultsSetCommand_Click(int index);
    void ResultsPicture_MouseDown(double x, double y);
    void ResultsPicture_MouseMove(int button, double x, double y);

    // --- Settings menus (settings_menus.cpp) ---
    void SenSetChinese_Click();
    void BackSetChinese_Click();

    int TypeCheckPos = 0;  // where the last wrong word first went wrong
    // Words completed right and wrong-word steps since start-up (never saved): beginners'
    // tips show until they reach their limits.
    int SpellRightCount = 0, SpellWrongCount = 0;
    int ClickTipUseCount = 0;  // uses of the click tip; nothing counts them yet

private:
    // The sub-mode, test-mode, pass-mark and read-after-spelling menus (settings_menus.cpp).
    void BindSettingsMenus();
    void LoadOwnElements();
    void BuildButtonBar();
    void BuildResultsPage();
    void PlaceResultsPage();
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
    void FitBackRightTip();
    void FitBackSenDoneTip();
    double BackTipHiddenTop() const;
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
    // The wrong-word tip only: the right-word tip is parked above the panel by its designed
    // height and keeps it.
    static void FitTipHeightToText(ui::PictureBox& tip, const ui::Label& text);
    void ShowWordOf(int index);  // the word panel for token `index`, read aloud
    void FocusTypingBox();
    // The verdicts' common pass: the record marked, the lesson saved, the progress shown.
    void PassSentence();
    // Every sentence of the loaded lesson has passed, those the key-sentence filter hides
    // included.
    bool LessonAllPassed() const;
    // The loaded lesson's entry in the results file gets its "★"; then the page shows.
    void MarkLessonFinished();
    // The title that addresses the loaded lesson's results entry: its tree node's, which a
    // retitle keeps in step with the file.
    std::string LessonEntryTitle() const;
    // The loaded lesson's entry in the results file gets its "★"; a file that cannot be
    // saved is told.
    void StarLessonEntry();
    void ShowBanner(int textIndex, int banner, int border, const std::string& text);
    // A "提示" box with `notice`, when there is one.
    void TellResults(const std::string& notice);
    // The page reads the file again each time it shows.
    void TellResultsNotReadOnce(const base::StoredDocument& reading) override;
    // The results file, as `reading` found it, rewritten as `text`; what kept it from being
    // written, to tell the learner (RewriteCourseResults).
    std::string RewriteResults(const base::StoredDocument& reading, const std::string& text);
    std::string resultsTold_;  // the notice of the results file last told, empty when none

    app::MainForm& m;
    bool wrongCheckedThisKeystroke_ = false;
    int changeDepth_ = 0;
};

// The inside of `dictation`, which MakeDictation built (for dictation's own tests).
inline Inside& InsideOf(Dictation& dictation) { return static_cast<Inside&>(dictation); }

}  // namespace dictation
