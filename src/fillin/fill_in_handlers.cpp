// The Click handlers of the fill-in and word-in-sentence menus, and the costs of hints.
#include <memory>

#include "app/main_form.h"
#include "base/number.h"
#include "fillin/hint_costs.h"
#include "fillin/menu_entries.h"
#include "presenter/face.h"
#include "fillin/fill_in.h"
#include "menus/form2.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "fillin/fill_in_controls.h"
#include "fillin/hint_row_controls.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/loader_timers.h"
#include "dictation/sentence_score_controls.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_row_controls.h"
#include "fillin/word_study_button_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/key_word_button_controls.h"

namespace fillin {

namespace {

// Design places of the word buttons, in twips at 96 dpi: one row above each panel's
// sentence buttons. A substitute lies where the button it stands in for lies, in front.
constexpr double kWordRowTop = 5350, kButtonWidth = 1200, kButtonHeight = 420;
constexpr double kColumns[] = {315, 1635, 2955, 4275, 5595};
constexpr double kWordStudyLabelLeft = 390, kWordStudyWordTop = 540;

void Place(ui::Button& b, ui::Control& panel, int column, std::string_view caption) {
    b.SetContainer(&panel);
    b.Move(kColumns[column], kWordRowTop, kButtonWidth, kButtonHeight);
    b.SetCaption(caption);
}

}  // namespace

void Inside::PlaceWordButtons() {
    using M = app::MainControls;
    ui::PictureBox& fillIn = m.modePanels.CurrentWordModePicture;
    Place(m.fillInEntry.Command7[0], fillIn, 0, "读词");
    Place(m.fillInEntry.Command7[1], fillIn, 1, "提示");
    Place(m.fillInEntry.Command7[2], fillIn, 2, "删除");
    Place(m.keyWordButtons.Command5, fillIn, 3, "上一词");
    Place(m.fillInEntry.Command7[M::kFillInFirstWordSubstitute], fillIn, 3, "上一词");
    Place(m.keyWordButtons.Command1, fillIn, 4, "下一词");
    Place(m.keyWordButtons.Command6, fillIn, 4, "首词");
    Place(m.fillInButtons.Command9, fillIn, 2, "填写");
    m.fillInButtons.Command9.SetTop(kWordRowTop - kButtonHeight - 60);
    Place(m.fillInButtons.Command8, fillIn, 3, "读句");
    m.fillInButtons.Command8.SetTop(kWordRowTop - kButtonHeight - 60);
    ui::PictureBox& study = m.modePanels.VoiceModePicture;
    Place(m.wordStudyButtons.VoiceModeCommand[1], study, 0, "上一词");
    Place(m.fillInEntry.Command7[M::kRecordFirstWordSubstitute], study, 0, "上一词");
    Place(m.wordStudyButtons.VoiceModeCommand[5], study, 0, "上一词");  // the panel's twin of a previous-sentence button
    Place(m.wordStudyButtons.VoiceModeCommand[2], study, 1, "下一词");
    Place(m.wordStudyButtons.VoiceModeCommand[0], study, 1, "首词");
    Place(m.wordStudyButtons.VoiceModeCommand[4], study, 2, "读词");
    Place(m.wordStudyButtons.VoiceModeCommand[6], study, 3, "读句");
    for (ui::Button* b : {&m.fillInEntry.Command7[M::kFillInFirstWordSubstitute], &m.keyWordButtons.Command6, &m.fillInEntry.Command7[M::kRecordFirstWordSubstitute],
                          &m.wordStudyButtons.VoiceModeCommand[5], &m.wordStudyButtons.VoiceModeCommand[0]})
        b->ZOrder(0);
    for (ui::Button* b : {&m.fillInEntry.Command7[0], &m.fillInEntry.Command7[1], &m.fillInEntry.Command7[2], &m.keyWordButtons.Command5, &m.keyWordButtons.Command1, &m.fillInButtons.Command8,
                          &m.fillInButtons.Command9, &m.wordStudyButtons.VoiceModeCommand[1], &m.wordStudyButtons.VoiceModeCommand[2], &m.wordStudyButtons.VoiceModeCommand[4],
                          &m.wordStudyButtons.VoiceModeCommand[6]})
        b->SetVisible(true);
    for (ui::Button* b : {&m.fillInEntry.Command7[M::kFillInFirstWordSubstitute], &m.keyWordButtons.Command6,
                          &m.fillInEntry.Command7[M::kRecordFirstWordSubstitute], &m.wordStudyButtons.VoiceModeCommand[5], &m.wordStudyButtons.VoiceModeCommand[0]})
        b->SetVisible(false);
    // The word, its phonetic and its meaning, sized by their text; the font layout stacks them.
    for (ui::Label* l : {&m.RecordCurrentWordLabel(), &m.RecordWordPronLabel(), &m.RecordWordChineseLabel()}) {
        l->SetContainer(&study);
        l->SetAutoSize(true);
        l->SetLeft(kWordStudyLabelLeft);
        l->SetVisible(true);
    }
    m.RecordCurrentWordLabel().SetTop(kWordStudyWordTop);
}

std::unique_ptr<FillIn> MakeFillIn(app::MainForm& form) { return std::make_unique<Inside>(form); }

void Inside::BindHandlers() {
    using M = app::MainControls;
    // Every element of the shared arrays these panels reach, so none is missing when a
    // sentence is shown in any mode.
    for (int k : {M::kCurrentWordRightText, M::kCurrentWordPosLabel, M::kInputMeasureLabel, M::kMinInputWidthLabel,
                  M::kBackInputMeasureLabel, M::kRecordCurrentWordLabel, M::kRecordWordPronLabel,
                  M::kRecordWordChineseLabel, M::kRecordWordPosLabel, M::kRecordWordRightText, M::kRecordWordSourceLabel,
                  M::kRecordChineseCoverLabel, M::kChineseCoverColorLabel})
        m.Label1.LoadIfMissing(k);
    for (int k : {M::kRecordWordRightTip, M::kBackToFirstTip, M::kRecordFirstWordNotice, M::kFirstSenNotice,
                  M::kRecordCopyLine, M::kCueAutoFillTip, M::kPhraseCueTip})
        m.Picture7.LoadIfMissing(k);
    for (int k : {M::kWordHelpIcon, M::kRecordCopyEndIcon, M::kRecordReadIcon}) m.IconImage.LoadIfMissing(k);
    for (int k : {M::kCurrentWordRightBorder, M::kCueBoxBorder, M::kRecordWordRightBorder}) m.tabs.ModeShape.LoadIfMissing(k);
    for (int k = 0; k <= 4; ++k) m.fillInEntry.Command7.LoadIfMissing(k);
    for (int k = 0; k <= 6; ++k) m.wordStudyButtons.VoiceModeCommand.LoadIfMissing(k);
    m.Text1.LoadIfMissing(M::kRecordCopyText);
    m.keyWordButtons.Command1.Click = [this] { NextKeyWord(); };
    m.keyWordButtons.Command5.Click = [this] { BackKeyWord(); };
    m.keyWordButtons.Command6.Click = [this] { LastWordNext(); };
    m.keyWordButtons.Command6.MouseMove = [this](int, int, double, double) {
        m.BackToFirstTip().SetVisible(true);
        m.loaderTimers.TipHideTimer().Restart();
    };
    m.fillInEntry.Command7.MouseUp = [this](int k, int button, int, double, double) { Command7_MouseUp(k, button); };
    m.fillInButtons.Command9.Click = [this] { Command9_Click(); };
    ui::TextBox& answer = m.fillInEntry.CurrentWordWriteText;
    answer.Change = [this] { CurrentWordWriteText_Change(); };
    answer.KeyPress = [this](int& key) { CurrentWordWriteText_KeyPress(key); };
    answer.MouseUp = [this](int button, int, double, double) { CurrentWordWriteText_MouseUp(button); };
    m.fillInRow.CurrentWordSenLabel.MouseUp = [this](int i, int, int, double, double) { CurrentWordSenLabel_MouseUp(i); };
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
        if (k != 0) return;
        m.BackToFirstTip().SetVisible(true);
        m.loaderTimers.TipHideTimer().Restart();
    };
    m.wordStudyButtons.VoiceModeCommand.MouseDown = [this](int k, int button, int, double, double) {
        if (k == 3 && button == ui::button::Right && !m.audio.BackupEngine()) m.PopupMenu(m.form2.audio.RightMenu);
    };
    ui::TextBox& copy = m.RecordCopyText();
    copy.Change = [this] { RecordCopyText_Change(); };
    copy.KeyPress = [this](int& key) { RecordCopyText_KeyPress(key); };
    m.wordStudyRow.RecordWordLabel.MouseUp = [this](int i, int button, int, double, double) { RecordWordLabel_MouseUp(i, button); };
    m.wordStudyRow.RecordWordLabel.MouseMove = [this](int, int, int, double, double) { HideBackToFirstTipOnMove(); };
    m.modePanels.VoiceModePicture.MouseDown = [this](int button, int, double, double) { VoiceModePicture_MouseDown(button); };
    m.modePanels.VoiceModePicture.MouseMove = [this](int, int, double, double) { HideBackToFirstTipOnMove(); };
    m.wordStudyChinese.VoiceChineseTextLabel.Click = [this] { VoiceChineseTextLabel_Click(); };
    m.RecordReadIcon().MouseUp = [this](int, int, double, double) { RecordReadIcon_MouseUp(); };
    m.WordHelpIcon().MouseUp = [this](int, int, double, double) {
        m.audio.VoicePause();
        WordHelp();
    };
    // The result banner's text and border.
    m.CurrentWordRightText().SetContainer(&m.CurrentWordRightTip());
    m.tabs.CurrentWordRightBorder().SetContainer(&m.CurrentWordRightTip());
    for (ui::Label* text : {&m.CurrentWordRightText(), &m.RecordWordRightText()}) text->SetAutoSize(true);
    m.fillInButtons.Command8.Click = [this] { ReadCurrentSen(); };
    m.fillInButtons.Command8.MouseDown = [this](int button, int, double, double) { Command8_MouseDown(button); };

    BuildHintBox();
    m.hintRows.WordCueImage.MouseUp = [this](int k, int button, int, double, double) { WordCueImage_MouseUp(k, button); };
    m.hintBox.CueFristLabel.Click = [this] { CueValueLabel_Click(CueKind::Frist); };
    m.hintBox.CuePronLabel.Click = [this] { CueValueLabel_Click(CueKind::Pron); };
    m.hintBox.CueWordTextLabel.Click = [this] { CueValueLabel_Click(CueKind::Word); };
    m.hintBox.WordReadLabel.Click = [this] { CueValueLabel_Click(CueKind::Read); };
    m.form2.fillin.WordCueMenuSet.Click = [this](int i) { WordCueMenuSet_Click(i); };
    m.form2.fillin.OpenAutoCue.Click = [this] { OpenAutoCue_Click(); };
    m.form2.fillin.SetTheWord.Click = [this](int i) { SetTheWord_Click(i); };
    m.form2.fillin.GetChinese.Click = [this] { GetChinese_Click(); };
    m.form2.Entry("WordToolColor").Click = [this] { WordToolColor_Click(); };
    m.form2.Entry("WriteThisWord").Click = [this] { WriteThisWord_Click(); };
    m.form2.Entry("ListToWrite").Click = [this] { ListToWrite_Click(); };
    m.form2.fillin.ToRecordMode.Click = [this] { ToRecordMode_Click(); };
    BindMenuEffects();
}

void Inside::Deduct(HintCost kind) {
    ui::Label& tally = kind == HintCost::Letter      ? m.sentenceScore.NextCueCountLabel
                       : kind == HintCost::WrongWord ? m.sentenceScore.WrongCountLabel
                                                     : m.sentenceScore.WordCueCountLabel;
    tally.SetCaption(base::NumText(base::Val(tally.Caption()) + 1));
    const int cost = HintCostPoints(kind, m.presenter.BlankCount);
    m.sentenceScore.SenFractionLabel.SetCaption(base::NumText(base::Val(m.sentenceScore.SenFractionLabel.Caption()) - cost));
}

void Inside::SetCueFraction() { Deduct(HintCost::Letter); }

void Inside::SetShowEnglish() { Deduct(HintCost::Sentence); }

}  // namespace fillin
