// The dictation panels' own menu items: the sub-mode, practice or test mode with the items
// and marks that belong to each, the pass mark, the Chinese line of word and reverse
// dictation, and where the word-correct banners stand while "拼写后读词" is ticked.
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
#include "menus/face.h"
#include "menus/form2.h"
#include "menus/menu_ticks.h"
#include "menus/shared_lists.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "ui/guarded.h"

namespace dictation {
namespace {

constexpr double kRightTipParkedLeft = -2930, kWriteTipParkedTop = -380, kBackTipInViewTop = 535,
                 kBackTipParkedTop = -308;

}  // namespace

void Inside::BindSettingsMenus() {
    DictationMenus& d = DictationMenusOf(m.form2);
    menus::BindChoice({&d.LookWriteModeSet, &d.PenWriteModeSet, &d.BackWriteModeSet}, [this](int i) {
        m.form2.WriteSubMode = i;
        WriteModeLoad();
    });
    for (menus::MenuArray* testModes : {&d.PenStudySet, &d.BackTestSet}) {
        testModes->Click = [this, &d = d](int i) {
            m.WriteTestMode = menus::ValueAt(menus::SharedList::PracticeTest, i);
            menus::TickInEvery({&d.PenStudySet, &d.BackTestSet}, i);
            ShowTestModeEntries();
        };
    }
    for (menus::MenuArray* passMarks : {&d.WriteFraSet, &d.SetPass}) {
        passMarks->Click = [this, &d = d](int i) {
            m.menus.SetFraction = menus::ValueAt(menus::SharedList::PassMarks, i, m.menus.SetFraction);
            menus::TickInEvery({&d.WriteFraSet, &d.SetPass}, i);
        };
    }
    // Read after spelling: the tick, then where the word-correct banner stands.
    d.WriteReadWord.Click = [this, &d = d] {
        menus::FlipTick(d.WriteReadWord);
        WriteReadWord_Click();
    };
    d.BackReadWord.Click = [this, &d = d] {
        menus::FlipTick(d.BackReadWord);
        BackReadWord_Click();
    };
}

void Inside::ShowTestModeEntries() {
    fillin::FillInMenus& fillinMenus = fillin::FillInMenusOf(m.form2);
    DictationMenus& dictationMenus = DictationMenusOf(m.form2);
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
    for (ui::Menu* entry : dictationMenus.TestModeEntries()) entry->SetVisible(test);
    SetModeCommand();
    const bool passed = test && m.presenter.DictationPassMark == "1";
    m.dictationElements.WriteSenDonePicture().SetVisible(passed);
    m.dictationElements.BackSenDonePicture().SetVisible(passed);
    const bool autoHints = fillinMenus.OpenAutoCue.Caption() != "开启自动提示";
    fillinMenus.OpenAutoCue.SetVisible(!test);
    fillinMenus.CueOption.SetVisible(!test && autoHints);
    dictationMenus.rvt.SetVisible(!test);
    if (test) {
        m.hintBoxFrame.WordCuePicture.SetVisible(false);
        m.dictationElements.WriteWordRightTip().SetLeft(m.dictationElements.WriteSenDoneTip().Left());
        return;
    }
    if (autoHints && m.ModeIndex == modes::ModeWriteWord) m.keyWordButtons.Timer20.Restart();
    const bool noAutoCue = m.presenter.AutoCueMode == 0;
    m.dictationElements.WriteWordRightTip().SetLeft(noAutoCue ? m.dictationElements.WriteSenDoneTip().Left()
                                                              : kRightTipParkedLeft * m.DpiRatio);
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
    chinese.SetMousePointer(ui::kHandPointer);
    chinese.SetVisible(false);
    cover.SetVisible(true);
}

}  // namespace

void Inside::SenSetChinese_Click() {
    SwitchChineseLine(m.presenter.WordChineseCheck, DictationMenusOf(m.form2).SenSetChinese,
                      m.wordDictationChinese.WriteWordChineseLabel, m.dictationElements.WriteChineseCoverLabel());
}

void Inside::BackSetChinese_Click() {
    SwitchChineseLine(m.presenter.BackChineseCheck, DictationMenusOf(m.form2).BackSetChinese,
                      m.dictationElements.BackChineseLabel(), m.dictationElements.BackChineseCoverLabel());
}

void Inside::WriteReadWord_Click() {
    if (DictationMenusOf(m.form2).WriteReadWord.Checked())
        m.dictationElements.WriteWordRightTip().SetTop(kWriteTipParkedTop * m.DpiRatio);
}

void Inside::BackReadWord_Click() {
    const bool ticked = DictationMenusOf(m.form2).BackReadWord.Checked();
    m.dictationElements.BackWordRightTip().SetTop((ticked ? kBackTipParkedTop : kBackTipInViewTop) * m.DpiRatio);
    // A tip in view while parked goes wholly above the panel, however high its text made it.
    if (m.dictationElements.BackWordRightTip().Visible()) FitBackRightTip();
}

}  // namespace dictation
