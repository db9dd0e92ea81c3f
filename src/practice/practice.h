#pragma once
// The inside of the practice subsystem: translation practice with its point modes, scroll
// bar and word look-up, sentence recall, the word list's point modes and word ordering,
// with their handlers, helpers and own state, for practice's own files and tests. Other
// subsystems call it through practice/face.h. Procedures take no arguments; they read and
// write the main window's state.
#include <optional>
#include <string>

#include "practice/face.h"

namespace ui {
class Label;
class TextBox;
}

namespace practice {

class Inside final : public Practice {
public:
    explicit Inside(app::MainForm& form);

    // The face's procedures.
    void BindHandlers() override;
    void PointChinese() override;
    void PointEnglish() override;
    void PointEnglishChinese() override;
    void PointToRest() override;
    void RSW_Click(int index) override;
    void ClickToRest() override;
    void ClickRestTimer_Timer() override;
    void ListMode() override;
    void WordPoint_Click(int index) override;
    void ShowClickSet() override;
    void RestOrder() override;
    void OrderNextSlot() override;

    // --- Translation practice (translation.cpp) ---
    void OptionCommand_Click();
    void MainPicture_MouseDown(int button);  // also TextPicture's
    void MainPicture_Click();                // also TextPicture's
    void TextModePicture_MouseUp();
    void ChineseCell_MouseDown(int row);
    void ChineseCell_MouseUp(int row, bool onText);
    void ChineseCell_MouseMove(int row, bool onText);
    void Text2_MouseDown(int row, int button);
    void Text2_MouseUp(int row, int button, int shift, double x, double y);
    void Text2_MouseMove(int row);
    void HornImage_MouseDown(int row);
    void HornImage_MouseUp(int row, int button);

    // --- Its scroll bar and key sink (translation_scroll.cpp) ---
    void UpCommand_Click();
    void DownCommand_Click();
    void Combo1_KeyDown(int keyCode);
    void MoveImage_MouseDown(double x, double y);
    void MoveImage_MouseMove(int button, double y);
    void TextModePicture_MouseMove();
    void MainPicture_MouseMove();

    // --- Word look-up under the cursor (word_lookup.cpp) ---
    void LookUpWordInRow(int row, double x, double y);

    // --- Sentence recall (sentence_recall.cpp) ---
    void ClickSetChinese_Click();
    void ClickWordLabel_MouseDown(int token);
    void ClickWordLabel_MouseUp(int token, int button);
    void ClickWordLabel_DblClick();
    void ClickWordModePicture_Click();
    void ClickWordModePicture_MouseDown(int button);
    void ClickWordChineseLabel_Click();
    void ClickWordModeCommand_Click(int index);
    void ClickWordModeCommand_MouseDown(int index, int button);
    void WordBackCommand_Click();
    void WordNextCommand_Click();
    void WordBegainCommand_Click();
    // The tip of the lesson-end buttons: shown by hovering one, hidden again by a move over
    // the panel once the tip timer has run out.
    void ShowBackToFirstTip();
    void HideBackToFirstTip();

    // --- Word-list point modes (word_list_modes.cpp) ---
    void EnglishClickLabel_Click(int row);
    void ChineseClickLabel_Click(int row);
    void WordListCell_MouseMove(int row);

    // --- Word ordering (word_ordering.cpp) ---
    void OrderSetChinese_Click();
    void ShowClickLabel_MouseDown(int choice);
    void ShowClickLabel_MouseUp(int choice, int button);
    void ShowClickLabel_MouseMove(int choice);
    void OrderLabel_Click(int token);
    void OrderModePicture_MouseDown(int button);
    void OrderModePicture_MouseMove();
    void OrderModePicture_MouseUp();
    void OrderModeCommand_Click(int index);
    void OrderModeCommand_MouseDown(int index, int button);
    void OrderModeCommand_MouseMove(int index);

    // --- State of this subsystem ---
    // Translation practice: the row last played by hovering; never cleared.
    std::optional<int> TextHoverRow;
    // The look-up's positions in the row's text (1-based); the label matched is the face's.
    int InstrCharPos = 0, InstrWordStart = 0, InstrWordEnd = 0;

private:
    void LoadPanelControls();  // the elements of the button arrays the panels use
    void BuildPanels();        // the button rows as designed, the ordering banner
    // Translation practice's shared steps.
    void ApplyPointMode(int clickMode);
    void CoverRows();
    void HoverRow(int row);
    void MakeRowCurrent(int row);
    void PlayCurrentSentence();
    void FocusKeySink();
    bool EnglishCovered(int row) const;
    void SetEnglishCovered(int row, bool covered);
    bool ChineseCovered(int row) const;
    void SetChineseCovered(int row, bool covered);
    void PlayPressSound();
    void PlayReleaseSound();
    void OpenSettingsPopup();
    // Scroll steps.
    void ScrollRowsTo(double top);
    // The clicked word k of the sentence looked up in the word panel: the path the look-up,
    // the choices and the sentence labels share.
    void ShowWordInPanel(int token);
    // The same after the word's key-word mark is toggled (only while Ctrl is held).
    void MarkKeyWordAndShow(int token);
    // Recall.
    bool IsRecallWord(int token) const;
    bool RecallWordCovered(int token) const;
    void SetRecallWordShown(int token, bool shown);
    bool AnyRecallWordCovered() const;
    void ShowEveryRecallWord();
    void RecallGoOn();
    void PlaceHintBoxUnder(int token);
    void OpenFreshHintBox();
    // Ordering.
    bool IsWordToken(int token) const;
    int FirstLabelWithCaption(const std::string& caption) const;
    void PaintChoices(long colour);
    void ChooseChoice(int choice);
    void OrderGoOn();

    app::MainForm& m;
};

// The inside of `practice`, which MakePractice built (for practice's own tests).
inline Inside& InsideOf(Practice& practice) { return static_cast<Inside&>(practice); }

}  // namespace practice
