// The Click handlers of the fill-in and word-in-sentence menus, and the costs of hints.
#include <memory>

#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "base/number.h"
#include "content/content_elements.h"
#include "dictation/dictation_elements.h"
#include "dictation/sentence_score_controls.h"
#include "fillin/back_to_first_tip.h"
#include "fillin/fill_in.h"
#include "fillin/fill_in_button_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_costs.h"
#include "fillin/hint_row_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/menu_entries.h"
#include "fillin/word_study_button_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "layout/button_row.h"
#include "menus/form2.h"
#include "modes/modes_elements.h"
#include "presenter/face.h"

namespace fillin {

namespace {

// The word buttons: a row above each panel's sentence buttons, in twips at 96 dpi. A
// substitute lies where the button it stands in for lies, in front of it.
constexpr double kWordRowTop = fillin::WordStudyButtonControls::kWordRowTop, kButtonWidth = 1200, kButtonHeight = 420,
                 kUpperRowTop = kWordRowTop - kButtonHeight - 60;

using layout::RowButton;
using M = app::MainControls;
// Lefts step by 1320 twips, a 1200-wide button and a 120 gap: 315, 1635, 2955, 4275, 5595. The
// places at 4275 and 5595 hold a pair each, and the entry without the closing true is the one
// PlaceWordButtons hides. An entry finds its button through a function of the form, so the table
// needs no form to exist yet, but an array element it names must be loaded before the function is
// called.
const RowButton kFillInWordRow[] = {
    {[](app::MainForm& m) -> ui::Button& { return m.fillInEntry.Command7[0]; }, "读词", 315, true},
    {[](app::MainForm& m) -> ui::Button& { return m.fillInEntry.Command7[1]; }, "提示", 1635, true},
    {[](app::MainForm& m) -> ui::Button& { return m.fillInEntry.Command7[2]; }, "删除", 2955, true},
    {[](app::MainForm& m) -> ui::Button& { return m.keyWordButtons.Command5; }, "上一词", 4275, true},
    {[](app::MainForm& m) -> ui::Button& {
         return m.fillInEntry.Command7[fillin::FillInElements::kFillInFirstWordSubstitute];
     },
     "上一词", 4275},
    {[](app::MainForm& m) -> ui::Button& { return m.keyWordButtons.Command1; }, "下一词", 5595, true},
    {[](app::MainForm& m) -> ui::Button& { return m.keyWordButtons.Command6; }, "首词", 5595},
};
// These lefts repeat two places of the row below, so 填写 lies above 删除 and 读句 above 上一词.
const RowButton kFillInUpperRow[] = {
    {[](app::MainForm& m) -> ui::Button& { return m.fillInButtons.Command9; }, "填写", 2955, true},
    {[](app::MainForm& m) -> ui::Button& { return m.fillInButtons.Command8; }, "读句", 4275, true},
};
// Three buttons share the left 315 and two share 1635, and only the first of each group carries
// true. Change such a left for the whole group, or a substitute no longer lies where its button
// does. VoiceModeCommand[3] has no entry.
const RowButton kWordStudyWordRow[] = {
    {[](app::MainForm& m) -> ui::Button& { return m.wordStudyButtons.VoiceModeCommand[1]; }, "上一词", 315, true},
    {[](app::MainForm& m) -> ui::Button& {
         return m.fillInEntry.Command7[fillin::FillInElements::kRecordFirstWordSubstitute];
     },
     "上一词", 315},
    // The panel's twin of a previous-sentence button.
    {[](app::MainForm& m) -> ui::Button& { return m.wordStudyButtons.VoiceModeCommand[5]; }, "上一词", 315},
    {[](app::MainForm& m) -> ui::Button& { return m.wordStudyButtons.VoiceModeCommand[2]; }, "下一词", 1635, true},
    {[](app::MainForm& m) -> ui::Button& { return m.wordStudyButtons.VoiceModeCommand[0]; }, "首词", 1635},
    {[](app::MainForm& m) -> ui::Button& { return m.wordStudyButtons.VoiceModeCommand[4]; }, "读词", 2955, true},
    {[](app::MainForm& m) -> ui::Button& { return m.wordStudyButtons.VoiceModeCommand[6]; }, "读句", 4275, true},
};

}  // namespace

// Gives the three tables their places in the two panels. The tables reach elements of Command7 and
// VoiceModeCommand, so BindHandlers calls this only after loading them.
void Inside::PlaceWordButtons() {
    ui::PictureBox& fillIn = m.modePanels.CurrentWordModePicture;
    ui::PictureBox& study = m.modePanels.VoiceModePicture;
    layout::BuildButtonRow(m, kFillInWordRow, fillIn, kButtonWidth, kWordRowTop, kButtonHeight);
    layout::BuildButtonRow(m, kFillInUpperRow, fillIn, kButtonWidth, kUpperRowTop, kButtonHeight);
    layout::BuildButtonRow(m, kWordStudyWordRow, study, kButtonWidth, kWordRowTop, kButtonHeight);
    // These five are the entries without true in the tables, hidden so that no two buttons show in
    // one place at the start. A new substitute has to be added here as well as to its table.
    for (ui::Button* b :
         {&m.fillInEntry.Command7[fillin::FillInElements::kFillInFirstWordSubstitute], &m.keyWordButtons.Command6,
          &m.fillInEntry.Command7[fillin::FillInElements::kRecordFirstWordSubstitute],
          &m.wordStudyButtons.VoiceModeCommand[5], &m.wordStudyButtons.VoiceModeCommand[0]})
        b->SetVisible(false);
}

// Moves the fill-in panel's two rows to suit its present height; lefts are not changed, and the
// word-in-sentence row is not touched. A later change of that height needs another call.
void Inside::FitWordRows() {
    const double d = m.DpiRatio;
    const double top = WordStudyButtonControls::WordRowTop(m.modePanels.CurrentWordModePicture.Height(), d);
    // The loop covers the hidden substitutes too, so one that is shown later stands level with the
    // rest.
    for (const RowButton& b : kFillInWordRow) b.button(m).SetTop(top);
    // The distance between the rows is kept in twips at 96 dpi and scaled here: 420 + 60 = 480 at
    // a DpiRatio of 1, 600 at 1.25.
    for (const RowButton& b : kFillInUpperRow) b.button(m).SetTop(top - (kWordRowTop - kUpperRowTop) * d);
}

// The caller gets the implementation through its FillIn interface and owns it. The handlers set by
// BindHandlers hold a pointer to the object, so it must live as long as the form's controls can
// raise events.
std::unique_ptr<FillIn> MakeFillIn(app::MainForm& form) { return std::make_unique<Inside>(form); }

// Loads the array elements first and attaches the handlers afterwards, since an element has to
// exist before it is placed, put in a container or bound on its own. Handlers set on a whole array
// instead receive the element's index as their first argument.
void Inside::BindHandlers() {
    using M = app::MainControls;
    // Every element of the shared arrays these panels reach, so none is missing when a
    // sentence is shown in any mode.
    for (int k : {fillin::FillInElements::kCurrentWordRightText, fillin::FillInElements::kCurrentWordPosLabel,
                  app::SettingsElements::kInputMeasureLabel, app::SettingsElements::kMinInputWidthLabel,
                  dictation::DictationElements::kBackInputMeasureLabel, fillin::FillInElements::kRecordCurrentWordLabel,
                  fillin::FillInElements::kRecordWordPronLabel, fillin::FillInElements::kRecordWordChineseLabel,
                  fillin::FillInElements::kRecordWordPosLabel, fillin::FillInElements::kRecordWordRightText,
                  fillin::FillInElements::kRecordWordSourceLabel, fillin::FillInElements::kRecordChineseCoverLabel,
                  modes::ModesElements::kChineseCoverColorLabel})
        m.Label1.LoadIfMissing(k);
    for (int k : {fillin::FillInElements::kRecordWordRightTip, content::ContentElements::kBackToFirstTip,
                  fillin::FillInElements::kRecordFirstWordNotice, modes::ModesElements::kFirstSenNotice,
                  fillin::FillInElements::kRecordCopyLine, fillin::FillInElements::kCueAutoFillTip,
                  fillin::FillInElements::kPhraseCueTip})
        m.Picture7.LoadIfMissing(k);
    for (int k : {fillin::FillInElements::kWordHelpIcon, fillin::FillInElements::kRecordCopyEndIcon,
                  fillin::FillInElements::kRecordReadIcon})
        m.IconImage.LoadIfMissing(k);
    for (int k : {fillin::FillInElements::kCurrentWordRightBorder, fillin::FillInElements::kCueBoxBorder,
                  fillin::FillInElements::kRecordWordRightBorder})
        m.tabs.ModeShape.LoadIfMissing(k);
    // Elements 3 and 4 are the substitutes that the row tables name, so this loop and the next
    // must run before PlaceWordButtons.
    for (int k = 0; k <= 4; ++k) m.fillInEntry.Command7.LoadIfMissing(k);
    for (int k = 0; k <= 6; ++k) m.wordStudyButtons.VoiceModeCommand.LoadIfMissing(k);
    m.Text1.LoadIfMissing(fillin::FillInElements::kRecordCopyText);
    m.keyWordButtons.Command1.Click = [this] { NextKeyWord(); };
    m.keyWordButtons.Command5.Click = [this] { BackKeyWord(); };
    m.keyWordButtons.Command6.Click = [this] { LastWordNext(); };
    // Each move shows the tip again and restarts the timer, so its time counts from the last
    // movement over the button. The MouseMove handlers of the panels and their word labels call
    // HideBackToFirstTipOnMove, which covers the pointer leaving the button for them.
    m.keyWordButtons.Command6.MouseMove = [this](int, int, double, double) {
        ShowBackToFirstTipUnder(m, m.keyWordButtons.Command6);
        m.loaderTimers.TipHideTimer().Restart();
    };
    // MouseUp is bound instead of Click because the handler takes the mouse button as well as the
    // element's index.
    m.fillInEntry.Command7.MouseUp = [this](int k, int button, int, double, double) { Command7_MouseUp(k, button); };
    m.fillInButtons.Command9.Click = [this] { Command9_Click(); };
    ui::TextBox& answer = m.fillInEntry.CurrentWordWriteText;
    answer.Change = [this] { CurrentWordWriteText_Change(); };
    answer.KeyPress = [this](int& key) { CurrentWordWriteText_KeyPress(key); };
    answer.MouseUp = [this](int button, int, double, double) { CurrentWordWriteText_MouseUp(button); };
    m.fillInRow.CurrentWordSenLabel.MouseUp = [this](int i, int, int, double, double) {
        CurrentWordSenLabel_MouseUp(i);
    };
    m.fillInRow.CurrentWordSenLabel.MouseMove = [this](int, int, int, double, double) { HideBackToFirstTipOnMove(); };
    m.fillInHints.CurrentWordTextLabel.Click = [this](int) { CurrentWordTextLabel_Click(); };
    m.modePanels.CurrentWordModePicture.MouseDown = [this](int button, int, double, double) {
        CurrentWordModePicture_MouseDown(button);
    };
    m.modePanels.CurrentWordModePicture.MouseMove = [this](int, int, double, double) { HideBackToFirstTipOnMove(); };
    // Word-in-sentence study.
    PlaceWordButtons();
    m.wordStudyButtons.VoiceModeCommand[4].SetToolTipText("快捷键：F3");
    m.wordStudyButtons.VoiceModeCommand[6].SetToolTipText("快捷键：F9");
    m.wordStudyButtons.VoiceModeCommand.Click = [this](int k) { VoiceModeCommand_Click(k); };
    m.wordStudyButtons.VoiceModeCommand.MouseMove = [this](int k, int, int, double, double) {
        // Only element 0, 首词, has the tip; over the others the tip and its timer are left as they
        // are.
        if (k != 0) return;
        ShowBackToFirstTipUnder(m, m.wordStudyButtons.VoiceModeCommand[0]);
        m.loaderTimers.TipHideTimer().Restart();
    };
    m.wordStudyButtons.VoiceModeCommand.MouseDown = [this](int k, int button, int, double, double) {
        // Element 3 opens the audio menu on a right click, and only while BackupEngine() is false;
        // presses on the other elements pass without effect here.
        if (k == 3 && button == ui::button::Right && !m.audio.BackupEngine())
            m.PopupMenu(audio::AudioMenusOf(m.form2).RightMenu);
    };
    ui::TextBox& copy = m.fillInElements.RecordCopyText();
    copy.Change = [this] { RecordCopyText_Change(); };
    copy.KeyPress = [this](int& key) { RecordCopyText_KeyPress(key); };
    m.wordStudyRow.RecordWordLabel.MouseUp = [this](int i, int button, int, double, double) {
        RecordWordLabel_MouseUp(i, button);
    };
    m.wordStudyRow.RecordWordLabel.MouseMove = [this](int, int, int, double, double) { HideBackToFirstTipOnMove(); };
    m.modePanels.VoiceModePicture.MouseDown = [this](int button, int, double, double) {
        VoiceModePicture_MouseDown(button);
    };
    m.modePanels.VoiceModePicture.MouseMove = [this](int, int, double, double) { HideBackToFirstTipOnMove(); };
    m.wordStudyChinese.VoiceChineseTextLabel.Click = [this] { VoiceChineseTextLabel_Click(); };
    m.fillInElements.RecordReadIcon().MouseUp = [this](int, int, double, double) { RecordReadIcon_MouseUp(); };
    // The voice is paused before WordHelp is called, so the help does not start over a word still
    // being read.
    m.fillInElements.WordHelpIcon().MouseUp = [this](int, int, double, double) {
        m.audio.VoicePause();
        WordHelp();
    };
    // The result banner's text and border.
    m.fillInElements.CurrentWordRightText().SetContainer(&m.fillInElements.CurrentWordRightTip());
    // Inside the tip picture, positions count from the picture's corner, which is why the design
    // table gives the border 0, 0 and the text 90, 90. Both move and disappear with the picture.
    m.tabs.CurrentWordRightBorder().SetContainer(&m.fillInElements.CurrentWordRightTip());
    // The fill-in banner's wording differs in length with the way the word was completed, so the
    // label takes its size from its text.
    for (ui::Label* text : {&m.fillInElements.CurrentWordRightText(), &m.fillInElements.RecordWordRightText()})
        text->SetAutoSize(true);
    m.fillInButtons.Command8.Click = [this] { ReadCurrentSen(); };
    m.fillInButtons.Command8.MouseDown = [this](int button, int, double, double) { Command8_MouseDown(button); };

    BuildHintBox();
    m.hintRows.WordCueImage.MouseUp = [this](int k, int button, int, double, double) {
        WordCueImage_MouseUp(k, button);
    };
    // The four values share one handler, and CueKind tells it which was clicked.
    m.hintBox.CueFristLabel.Click = [this] { CueValueLabel_Click(CueKind::Frist); };
    m.hintBox.CuePronLabel.Click = [this] { CueValueLabel_Click(CueKind::Pron); };
    m.hintBox.CueWordTextLabel.Click = [this] { CueValueLabel_Click(CueKind::Word); };
    m.hintBox.WordReadLabel.Click = [this] { CueValueLabel_Click(CueKind::Read); };
    // These menu items belong to form2, not to the main form, though their handlers act through
    // this object.
    FillInMenusOf(m.form2).WordCueMenuSet.Click = [this](int i) { WordCueMenuSet_Click(i); };
    FillInMenusOf(m.form2).OpenAutoCue.Click = [this] { OpenAutoCue_Click(); };
    FillInMenusOf(m.form2).SetTheWord.Click = [this](int i) { SetTheWord_Click(i); };
    FillInMenusOf(m.form2).GetChinese.Click = [this] { GetChinese_Click(); };
    FillInMenusOf(m.form2).WordToolColor.Click = [this] { WordToolColor_Click(); };
    FillInMenusOf(m.form2).WriteThisWord.Click = [this] { WriteThisWord_Click(); };
    FillInMenusOf(m.form2).ListToWrite.Click = [this] { ListToWrite_Click(); };
    FillInMenusOf(m.form2).ToRecordMode.Click = [this] { ToRecordMode_Click(); };
    BindMenuChoices();
    BindMenuEffects();
}

// Charges one hint or mistake: a count goes up by one and the sentence's score goes down by the
// cost. The captions themselves are the storage, read back as numbers each time, so other code
// that writes these labels changes the totals.
void Inside::Deduct(HintCost kind) {
    // Every kind except Letter and WrongWord counts in WordCueCountLabel, HintCost::Sentence among
    // them. A newly added kind lands there too unless it gets its own branch.
    ui::Label& tally = kind == HintCost::Letter      ? m.sentenceScore.NextCueCountLabel
                       : kind == HintCost::WrongWord ? m.sentenceScore.WrongCountLabel
                                                     : m.sentenceScore.WordCueCountLabel;
    // The count records events, not points: 3 becomes 4 whatever the cost. The score takes the
    // points, so 90 with a cost of 5 becomes 85.
    tally.SetCaption(base::NumText(base::Val(tally.Caption()) + 1));
    const int cost = HintCostPoints(kind, m.presenter.BlankCount);
    m.sentenceScore.SenFractionLabel.SetCaption(
        base::NumText(base::Val(m.sentenceScore.SenFractionLabel.Caption()) - cost));
}

void Inside::SetCueFraction() { Deduct(HintCost::Letter); }

// Counted together with the word hints, through the last branch in Deduct, but priced as
// HintCost::Sentence.
void Inside::SetShowEnglish() { Deduct(HintCost::Sentence); }

}  // namespace fillin
