// The dictation panels' own menu items: practice or test mode with the items and marks that
// belong to each, the Chinese line of word and reverse dictation, and where the
// word-correct banners stand while "拼写后读词" is ticked.
#include "app/main_form.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/progress_row_place.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_position_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/menu_entries.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "ui/guarded.h"

namespace dictation {
namespace {

constexpr int kWordPointer = 99;
constexpr double kRightTipParkedLeft = -2930, kWriteTipParkedTop = -380, kBackTipInViewTop = 535,
                 kBackTipParkedTop = -308;

}  // namespace

void Inside::ShowTestModeEntries() {
    menus::Form2& menu = m.form2;
    const bool test = m.WriteTestMode == 1;
    if (test) {
        // Practice deductions never reach a verdict: the sentence starts again.
        if (m.ModeIndex == modes::ModeBack) BackToRest();
        else WriteToRest();
    }
    // The row shows with word dictation's panel; another panel shows it once entered in test
    // mode (reverse dictation) or never (free spelling).
    if (!test) m.dictationElements.TestProgressPicture().SetVisible(false);
    else if (m.ModeIndex == modes::ModeWriteWord) m.dictationElements.TestProgressPicture().SetVisible(true);
    GiveWayToProgressRow(m);
    m.wordDictationPosition.WriteSenPosLabel.SetVisible(!test);
    m.layout.PlaceWriteRowLinks();
    for (ui::Menu* entry : {&menu.dictation.WriteSet0, &menu.dictation.WriteSet6, &menu.dictation.LookResults, &menu.dictation.ms7, &menu.dictation.SetBackPass,
                            &menu.dictation.LookTip, &menu.dictation.LookBackResults, &menu.dictation.ghd})
        entry->SetVisible(test);
    SetModeCommand();
    const bool passed = test && m.presenter.DictationPassMark == "1";
    m.dictationElements.WriteSenDonePicture().SetVisible(passed);
    m.dictationElements.BackSenDonePicture().SetVisible(passed);
    const bool autoHints = menu.fillin.OpenAutoCue.Caption() != "开启自动提示";
    menu.fillin.OpenAutoCue.SetVisible(!test);
    menu.fillin.CueOption.SetVisible(!test && autoHints);
    menu.dictation.rvt.SetVisible(!test);
    if (test) {
        m.hintBoxFrame.WordCuePicture.SetVisible(false);
        m.dictationElements.WriteWordRightTip().SetLeft(m.dictationElements.WriteSenDoneTip().Left());
        return;
    }
    if (autoHints && m.ModeIndex == modes::ModeWriteWord) m.keyWordButtons.Timer20.Restart();
    const bool noAutoCue = m.presenter.AutoCueMode == 0;
    m.dictationElements.WriteWordRightTip().SetLeft(noAutoCue ? m.dictationElements.WriteSenDoneTip().Left() : kRightTipParkedLeft * m.DpiRatio);
}

namespace {

// One Chinese line of a panel shown or covered; the caption names what the next click does.
void SwitchChineseLine(int& check, ui::Menu& item, ui::Label& chinese, ui::Label& cover) {
    if (check == 0) {
        check = 1;
        item.SetCaption("隐藏中文");
        chinese.SetVisible(true);
        cover.SetVisible(false);
        return;
    }
    check = 0;
    item.SetCaption("显示中文");
    chinese.SetMousePointer(kWordPointer);
    chinese.SetVisible(false);
    cover.SetVisible(true);
}

}  // namespace

void Inside::SenSetChinese_Click() {
    SwitchChineseLine(m.presenter.WordChineseCheck, m.form2.dictation.SenSetChinese, m.wordDictationChinese.WriteWordChineseLabel,
                      m.dictationElements.WriteChineseCoverLabel());
}

void Inside::BackSetChinese_Click() {
    SwitchChineseLine(m.presenter.BackChineseCheck, m.form2.dictation.BackSetChinese, m.dictationElements.BackChineseLabel(),
                      m.dictationElements.BackChineseCoverLabel());
}

void Inside::WriteReadWord_Click() {
    if (m.form2.dictation.WriteReadWord.Checked()) m.dictationElements.WriteWordRightTip().SetTop(kWriteTipParkedTop * m.DpiRatio);
}

void Inside::BackReadWord_Click() {
    const bool ticked = m.form2.dictation.BackReadWord.Checked();
    m.dictationElements.BackWordRightTip().SetTop((ticked ? kBackTipParkedTop : kBackTipInViewTop) * m.DpiRatio);
    // A tip in view while parked goes wholly above the panel, however high its text made it.
    if (m.dictationElements.BackWordRightTip().Visible()) FitBackRightTip();
}

}  // namespace dictation
