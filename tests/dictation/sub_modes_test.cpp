// The dictation tab's three panels chosen in the sub-mode menus, and the settings items:
// practice or test with what each shows and the restart, the pass mark in both menus, the
// Chinese lines and the read-after-spelling banners.
#include <gtest/gtest.h>

#include <vector>

#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "dictation/dictation.h"
#include "dictation/dictation_bar_controls.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/reverse_position_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/test_progress_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_position_controls.h"
#include "dictation_window.h"
#include "fillin/menu_entries.h"
#include "layout/face.h"
#include "menus/face.h"
#include "menus/shared_lists.h"
#include "modes/face.h"
#include "modes/modes_elements.h"
#include "presenter/presenter_elements.h"
#include "support/study_window.h"
#include "ui/headless/headless_services.h"
#include "ui/text_metrics.h"

namespace dictation {
namespace sub_modes_test {

using testing::DictationWindow;

class SubModes : public ::testing::Test {
protected:
    int ItemOpening(int mode) const {
        for (int i = 0; i < 3; ++i)
            if (menus::ValueAt(menus::SharedList::SubModes, i) == mode) return i;
        return -1;
    }
    DictationWindow w;
    app::MainForm& m = w.m;
};

TEST_F(SubModes, EachItemOpensItsPanelAndMovesTheTickInAllThreeMenus) {
    for (int mode : {modes::ModeBack, modes::ModeWrite, modes::ModeWriteWord}) {
        SCOPED_TRACE(mode);
        const int item = ItemOpening(mode);
        m.form2.dictation.BackWriteModeSet.Click(item);
        EXPECT_EQ(m.ModeIndex, mode);
        EXPECT_EQ(m.dictation.WriteMode, modes::Row(mode).dictation.writeMode);
        EXPECT_TRUE(modes::Row(mode).panel(m)->Visible());
        for (const modes::ModeRow& row : modes::Rows()) {
            if (row.dictation.writeMode != 0) {
                EXPECT_EQ(row.tab(m)->Visible(), row.mode == mode);
            }
        }
        for (menus::MenuArray* menu : {&m.form2.dictation.LookWriteModeSet, &m.form2.dictation.PenWriteModeSet,
                                       &m.form2.dictation.BackWriteModeSet})
            EXPECT_TRUE((*menu)[item].Checked());
        EXPECT_TRUE(m.loaderTimers.SetFocusTimer.Enabled());
    }
}

TEST_F(SubModes, TheHiddenSpellingPairsTickTheItemOfTheChosenSubMode) {
    // The tab (through the mode selection) only ticks; a chosen item sets both pairs.
    auto ticks = [&] {
        return std::vector<bool>{m.form2.dictation.WordMode1.Checked(), m.form2.dictation.WordMode2.Checked(),
                                 m.form2.dictation.PenMode1.Checked(), m.form2.dictation.PenMode2.Checked()};
    };
    EXPECT_TRUE(m.form2.dictation.WordMode2.Checked() && m.form2.dictation.PenMode2.Checked())
        << "word dictation entered by its tab";
    const struct {
        int mode;
        std::vector<bool> ticks;  // WordMode1, WordMode2, PenMode1, PenMode2
    } cases[] = {
        {modes::ModeWrite, {true, false, true, false}},
        {modes::ModeBack, {false, false, false, false}},
        {modes::ModeWriteWord, {false, true, false, true}},
        {modes::ModeWrite, {true, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        m.form2.dictation.LookWriteModeSet.Click(ItemOpening(c.mode));
        EXPECT_EQ(ticks(), c.ticks);
    }
}

TEST_F(SubModes, AnyDictationTabEndsOnThePanelOfTheSubMode) {
    m.dictation.WriteMode = modes::Row(modes::ModeWrite).dictation.writeMode;
    m.ModeIndex = modes::ModeWriteWord;
    m.modes.ModeSelect();
    EXPECT_EQ(m.ModeIndex, modes::ModeWrite);
    EXPECT_TRUE(m.spelling.WriteModePicture.Visible());
    EXPECT_FALSE(m.modePanels.WriteWordModePicture.Visible());
}

TEST_F(SubModes, TestModeRestartsTheSentenceAndShowsItsItems) {
    w.Type("I ");
    w.Press(ui::key::F2);
    ASSERT_NE(w.Score(), "100");
    m.form2.dictation.PenStudySet.Click(1);
    EXPECT_EQ(m.WriteTestMode, 1);
    EXPECT_EQ(w.Score(), "100");
    EXPECT_EQ(w.Blank(), 1);
    EXPECT_TRUE(m.form2.dictation.BackTestSet[1].Checked());
    for (ui::Menu* item :
         {&m.form2.dictation.WriteSet0, &m.form2.dictation.WriteSet6, &m.form2.dictation.LookResults,
          &m.form2.dictation.SetBackPass, &m.form2.dictation.LookTip, &m.form2.dictation.LookBackResults})
        EXPECT_TRUE(item->Visible());
    EXPECT_FALSE(m.form2.fillin.OpenAutoCue.Visible());
    EXPECT_TRUE(m.dictationElements.TestProgressPicture().Visible());
    EXPECT_FALSE(m.wordDictationPosition.WriteSenPosLabel.Visible());
    m.form2.dictation.BackTestSet.Click(0);
    EXPECT_EQ(m.WriteTestMode, 0);
    EXPECT_FALSE(m.form2.dictation.LookResults.Visible());
    EXPECT_FALSE(m.dictationElements.TestProgressPicture().Visible());
}

// The settings link ends the panel's bottom row left of the sentence position; in test mode
// the progress row, a control of the window, lies over that end of the row, and the link
// stands left of it instead, in both window states, whichever is laid out or chosen first.
TEST_F(SubModes, TheSettingsLinkStandsLeftOfTheProgressRowInTestModeAndOfThePositionInPractice) {
    const ui::Label& link = m.dictationBar.WriteSetLabel;
    const ui::PictureBox& panel = m.modePanels.WriteWordModePicture;
    const ui::PictureBox& row = m.dictationElements.TestProgressPicture();
    struct Case {
        bool maximised, test, stateFirst;
        double linkLeft;  // 60 left of the position label or of the row
    };
    const Case cases[] = {
        {false, false, true, 7605}, {false, true, true, 5590}, {false, true, false, 5590},
        {true, false, true, 23145}, {true, true, true, 21135}, {true, true, false, 21135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.maximised ? "maximised" : "normal") + (c.test ? ", test" : ", practice") +
                     (c.stateFirst ? ", state first" : ", mode first"));
        const auto state = [&] { c.maximised ? m.layout.MaxCommand_Click() : m.layout.NormalCommand_Click(); };
        const auto mode = [&] {
            c.test ? m.form2.dictation.PenStudySet.Click(1) : m.form2.dictation.BackTestSet.Click(0);
        };
        if (c.stateFirst) state(), mode();
        else mode(), state();
        ASSERT_EQ(row.IsShown(), c.test);
        ASSERT_EQ(m.wordDictationPosition.WriteSenPosLabel.IsShown(), !c.test);
        EXPECT_DOUBLE_EQ(link.Left(), c.linkLeft);
        const double end = c.test ? row.Left() - panel.Left() : m.wordDictationPosition.WriteSenPosLabel.Left();
        EXPECT_DOUBLE_EQ(link.Left() + link.Width() + 60, end);
        EXPECT_DOUBLE_EQ(link.Top(), m.Label1[38].Top()) << "in the help line's row";
        // The help line's box reaches under the link left of the row; its text does not.
        EXPECT_GT(link.ZKey(), m.Label1[42].ZKey()) << "the help line's box is drawn over the link";
    }
}

// The progress row's caption "完成：" stands clear of the row's sunken left border, as wide as
// its text and ending where the count begins; the bar follows the count as before, so the row,
// growing leftwards from the window's right, keeps its width and the links left of it their
// places (above).
TEST_F(SubModes, TheProgressCaptionStandsClearOfTheRowsLeftBorderAndEndsWhereTheCountBegins) {
    const ui::Label& caption = m.Label1[26];
    const ui::Label& count = m.dictationElements.WriteProgressLabel();
    const ui::PictureBox& row = m.dictationElements.TestProgressPicture();
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        maximised ? m.layout.MaxCommand_Click() : m.layout.NormalCommand_Click();
        m.form2.dictation.PenStudySet.Click(1);
        ASSERT_TRUE(row.IsShown());
        ASSERT_EQ(caption.Caption(), "完成：");
        EXPECT_EQ(caption.Container(), &row);
        EXPECT_EQ(count.Container(), &row);
        EXPECT_DOUBLE_EQ(caption.Left(), 60);
        EXPECT_DOUBLE_EQ(caption.Width(), 540);
        EXPECT_LE(m.env.Metrics().TextWidth(caption.Font(), caption.Caption()), caption.Width()) << "cut";
        EXPECT_DOUBLE_EQ(count.Left(), 600);
        const double countEnd = count.Left() + count.Width();
        EXPECT_DOUBLE_EQ(m.testProgress.ProgressPicture.Left(), countEnd + 180);
        EXPECT_DOUBLE_EQ(row.Width(), countEnd + 180 + 1080 + 390);
        EXPECT_DOUBLE_EQ(row.Left() + row.Width(), m.Width() - 180);
    }
}

// The key help's link "更多" follows the help line's text in both window states and both
// modes: never under the progress row that test mode lays over the row's end, nor under the
// settings link, and drawn in front of the help line's wider box.
TEST_F(SubModes, TheKeyHelpLinkFollowsTheHelpLineClearOfTheProgressRowAndTheSettingsLink) {
    const ui::Label& more = m.Label1[modes::ModesElements::kMoreHelpLabels[0]];
    const ui::Label& keys = m.Label1[42];
    const ui::Label& link = m.dictationBar.WriteSetLabel;
    const ui::PictureBox& panel = m.modePanels.WriteWordModePicture;
    const ui::PictureBox& row = m.dictationElements.TestProgressPicture();
    // The fixed metric: 12 letters of half an em and 19 characters of a whole em at 9 pt.
    const double keysEnd = 420 + 12 * 90 + 19 * 180;
    for (const bool maximised : {false, true})
        for (const bool test : {true, false}) {
            SCOPED_TRACE(std::string(maximised ? "maximised" : "normal") + (test ? ", test" : ", practice"));
            maximised ? m.layout.MaxCommand_Click() : m.layout.NormalCommand_Click();
            test ? m.form2.dictation.PenStudySet.Click(1) : m.form2.dictation.BackTestSet.Click(0);
            ASSERT_EQ(row.IsShown(), test);
            ASSERT_EQ(keys.Caption(), "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示");
            EXPECT_DOUBLE_EQ(more.Left(), keysEnd + 60);
            EXPECT_DOUBLE_EQ(more.Top(), keys.Top());
            EXPECT_TRUE(more.IsShown());
            EXPECT_LE(more.Left() + more.Width(), link.Left() + 1e-9) << "under the settings link";
            if (test) {
                EXPECT_LE(more.Left() + more.Width(), row.Left() - panel.Left()) << "under the progress row";
            }
            EXPECT_GT(more.ZKey(), keys.ZKey()) << "the help line's box is drawn over the link";
            EXPECT_GT(link.ZKey(), more.ZKey()) << "the link's box is drawn over the settings link";
        }
}

// On a screen too narrow for the help line, both links and the progress row in one row, the
// key help link stands whole just left of the settings link, over the end of the help line as
// the settings link is, and neither lies under the progress row.
TEST(WordDictationRow, OnANarrowScreenTheKeyHelpLinkStandsWholeLeftOfTheSettingsLink) {
    testing_support::StudyWindow w(2, [](ui::HeadlessServices& screen) {
        screen.screenWidthPx = 800;
        screen.screenHeightPx = 600;
    });
    app::MainForm& m = w.m;
    m.dictation.WriteMode = modes::Row(modes::ModeWriteWord).dictation.writeMode;
    m.modes.TabImage_Click(modes::ModeWriteWord);
    m.layout.MaxCommand_Click();
    m.form2.dictation.PenStudySet.Click(1);
    const ui::Label& more = m.Label1[modes::ModesElements::kMoreHelpLabels[0]];
    const ui::Label& keys = m.Label1[42];
    const ui::Label& link = m.dictationBar.WriteSetLabel;
    const ui::PictureBox& row = m.dictationElements.TestProgressPicture();
    ASSERT_TRUE(row.IsShown());
    const double moreText = 2 * 180, keysEnd = keys.Left() + 12 * 90 + 19 * 180;
    ASSERT_LT(link.Left(), keysEnd) << "the row has room for the help line and both links";
    EXPECT_DOUBLE_EQ(more.Left() + moreText + 60, link.Left());
    EXPECT_LE(link.Left() + link.Width(), row.Left() - m.modePanels.WriteWordModePicture.Left());
    EXPECT_GT(more.ZKey(), keys.ZKey());
    EXPECT_GT(link.ZKey(), more.ZKey());
}

TEST_F(SubModes, TestModeInReverseDictationRestartsItsOwnSentence) {
    m.dictation.WriteMode = modes::Row(modes::ModeBack).dictation.writeMode;
    m.modes.TabImage_Click(modes::ModeBack);
    m.resultsAndReverseInput.BackText.SetText("i");
    m.dictation.RevealBackWord();
    ASSERT_FALSE(m.reverseDictationRow.BackLabel[1].BackColor() ==
                 m.presenterElements.EnglishCoverColorLabel().BackColor());
    m.form2.dictation.BackTestSet.Click(1);
    EXPECT_EQ(m.reverseDictationRow.BackLabel[1].BackColor(), m.presenterElements.EnglishCoverColorLabel().BackColor());
    EXPECT_EQ(w.Score(), "100");
}

// The progress row stands at the right end of a panel's foot: chosen in the settings menu
// it shows with word dictation's panel only, the mode entered again shows it in reverse
// dictation too, whose position text then gives way to it; free spelling never shows it,
// its panel being too short for it. Practice again hides it and shows the position.
TEST_F(SubModes, TheProgressRowShowsOnlyOnAPanelThatHasItsPlaceAndNeverOverThePosition) {
    struct Case {
        int mode;
        bool shownWhenChosen, shownWhenEntered;
    };
    for (const Case& c : {Case{modes::ModeWriteWord, true, true}, Case{modes::ModeBack, false, true},
                          Case{modes::ModeWrite, false, false}}) {
        SCOPED_TRACE(c.mode);
        m.form2.dictation.PenWriteModeSet.Click(ItemOpening(c.mode));
        ASSERT_EQ(m.ModeIndex, c.mode);
        const ui::Label& position = m.reversePosition.BackSenPosLabel;
        m.form2.dictation.PenStudySet.Click(1);
        EXPECT_EQ(m.dictationElements.TestProgressPicture().Visible(), c.shownWhenChosen);
        EXPECT_NE(position.Visible(), m.dictationElements.TestProgressPicture().Visible());
        m.form2.dictation.PenWriteModeSet.Click(ItemOpening(c.mode));
        EXPECT_EQ(m.dictationElements.TestProgressPicture().Visible(), c.shownWhenEntered);
        EXPECT_NE(position.Visible(), m.dictationElements.TestProgressPicture().Visible());
        m.form2.dictation.PenStudySet.Click(0);
        EXPECT_FALSE(m.dictationElements.TestProgressPicture().Visible());
        EXPECT_TRUE(position.Visible());
    }
}

TEST_F(SubModes, ThePassMarkOfOneMenuIsTheVerdictsAndTickedInBoth) {
    m.form2.dictation.SetPass.Click(3);
    EXPECT_EQ(m.menus.SetFraction, 90);
    EXPECT_TRUE(m.form2.dictation.WriteFraSet[3].Checked());
    w.TestMode(90);
    w.Type("I ");
    w.Type("wenx");  // 90: still a pass at 90
    w.Type("went to school.");
    EXPECT_EQ(m.presenter.DictationPassMark, "1");
}

TEST_F(SubModes, TheChineseLinesSwitchAndTheirCaptionsNameTheNextClick) {
    m.presenter.WordChineseCheck = 1;
    InsideOf(m.dictation).SenSetChinese_Click();
    EXPECT_EQ(m.presenter.WordChineseCheck, 0);
    EXPECT_EQ(m.form2.dictation.SenSetChinese.Caption(), "显示中文");
    EXPECT_FALSE(m.wordDictationChinese.WriteWordChineseLabel.Visible());
    EXPECT_TRUE(m.dictationElements.WriteChineseCoverLabel().Visible());
    InsideOf(m.dictation).SenSetChinese_Click();
    EXPECT_EQ(m.form2.dictation.SenSetChinese.Caption(), "隐藏中文");
    EXPECT_TRUE(m.wordDictationChinese.WriteWordChineseLabel.Visible());
}

TEST_F(SubModes, ReadAfterSpellingMovesTheBannersOutOfView) {
    const double r = m.DpiRatio;
    m.form2.dictation.BackReadWord.SetChecked(true);
    m.form2.dictation.BackReadWord.Click();
    EXPECT_DOUBLE_EQ(m.dictationElements.BackWordRightTip().Top(), 535 * r);
    m.form2.dictation.BackReadWord.Click();
    EXPECT_DOUBLE_EQ(m.dictationElements.BackWordRightTip().Top(), -308 * r);
    m.form2.dictation.WriteReadWord.SetChecked(false);
    m.form2.dictation.WriteReadWord.Click();
    EXPECT_DOUBLE_EQ(m.dictationElements.WriteWordRightTip().Top(), -380 * r);
}

}  // namespace sub_modes_test
}  // namespace dictation
