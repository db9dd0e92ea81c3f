// The hint box in word dictation on the headless window ("I went to school.", the blank on
// "went", headword "go"): the ordered hint in both orders, direct hints by row and by the
// automatic-hint options, what each route costs in test mode, the box's growth and place,
// the whole-sentence view and reverse dictation's ordered hint.
#include <gtest/gtest.h>

#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "dictation/dictation_elements.h"
#include "dictation/dictation_window.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/face.h"
#include "fillin/fill_in.h"
#include "fillin/fill_source.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/hint_row_controls.h"
#include "fillin/menu_entries.h"
#include "menus/face.h"
#include "modes/modes_elements.h"
#include "practice/recall_row_controls.h"

namespace fillin {
namespace hint_box_test {

using dictation::testing::DictationWindow;
namespace key = ui::key;
// Presses keys, clicks rows and calls the fill-in methods, then reads the captions, sizes, current
// blank and score that result. Spaces and the full stop count as tokens, so "I" is 1, "went" 3,
// "to" 5 and the full stop 8. A caption such as "(F2)" stands for a kind not yet revealed. Direct
// and ordered hints share the record of what is revealed, so each step depends on the hints before
// it. Delays pass only when a test advances the window's clock.
constexpr int kWent = 3;

class HintBox : public ::testing::Test {
protected:
    void SetUp() override {
        // Loaded before the lesson opens, so that the first lookup of "go" already finds its
        // meaning and phonetic.
        w.w.fx.WriteDocument("\\SETTING\\lib.dll", "$go[gəʊ]去$to[tu]到$school[skuːl]学校$i[aɪ]我");
        m.dictionary.LoadWordData();
        w.Open({dictation::testing::kFourBlanks, dictation::testing::kOneBlank});
        // The space completes the blank on "I" and moves on to "went"; the assertion stops a test
        // that would start on another blank.
        w.Type("I ");
        ASSERT_EQ(w.Blank(), kWent);
    }
    void Order(int mode) {
        // WriteCueOrder takes no argument, so the mode has to be set before the call.
        m.menus.CueOrderMode = mode;
        m.fillin.WriteCueOrder();
    }
    // The five value labels, meaning to word.
    std::vector<std::string> Rows() const {
        return {m.hintBox.CueChineseLabel.Caption(), m.hintBox.CueFristLabel.Caption(),
                m.hintBox.WordReadLabel.Caption(), m.hintBox.CuePronLabel.Caption(),
                m.hintBox.CueWordTextLabel.Caption()};
    }
    DictationWindow w;
    app::MainForm& m = w.m;
};

TEST_F(HintBox, F6RevealsOneKindAtATimeInEitherOrderAndTheSixthCompletesTheBlank) {
    using Rows = std::vector<std::string>;
    // Each step holds the five captions after one more F6, in label order and not in reveal order.
    // With order 2 the first press changes the third caption, and the meaning, first in the list,
    // comes fourth.
    const struct {
        int order;
        std::vector<Rows> steps;
    } cases[] = {
        {1,
         {{"去", "(F2)", "(F3)", "(F4)", "(F5)"},
          {"去", "g", "(F3)", "(F4)", "(F5)"},
          {"去", "g", "复读", "(F4)", "(F5)"},
          {"去", "g", "复读", "gəʊ", "(F5)"},
          {"去", "g", "复读", "gəʊ", "go"}}},
        {2,
         {{"(F1)", "(F2)", "复读", "(F4)", "(F5)"},
          {"(F1)", "g", "复读", "(F4)", "(F5)"},
          {"(F1)", "g", "复读", "gəʊ", "(F5)"},
          {"去", "g", "复读", "gəʊ", "(F5)"},
          {"去", "g", "复读", "gəʊ", "go"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // Each order gets its own window, so revealed kinds and CueDoneCount start afresh; the
        // fixture's window plays no part here.
        DictationWindow fresh;
        fresh.w.fx.WriteDocument("\\SETTING\\lib.dll", "$go[gəʊ]去");
        fresh.m.dictionary.LoadWordData();
        fresh.Open({dictation::testing::kFourBlanks});
        fresh.Type("I ");
        fresh.m.menus.CueOrderMode = c.order;
        fresh.m.fillin.WriteCueOrder();
        for (const Rows& rows : c.steps) {
            fresh.Press(key::F6);
            EXPECT_EQ((Rows{fresh.m.hintBox.CueChineseLabel.Caption(), fresh.m.hintBox.CueFristLabel.Caption(),
                            fresh.m.hintBox.WordReadLabel.Caption(), fresh.m.hintBox.CuePronLabel.Caption(),
                            fresh.m.hintBox.CueWordTextLabel.Caption()}),
                      rows);
            EXPECT_TRUE(fresh.m.hintBoxFrame.WordCuePicture.Visible());
        }
        fresh.Press(key::F6);
        EXPECT_EQ(fresh.Blank(), 5) << "the sixth request completes the blank in practice";
        EXPECT_EQ(fresh.m.fillin.CueDoneCount, 1);
    }
}

TEST_F(HintBox, TheRowsStandInTheOrderAndMoveWithWhatTheyShow) {
    w.Press(key::F1);
    Order(2);
    // The five places from the top are 60, 480, 900, 1320 and 1745. In order 2 the kinds take
    // places 4, 2, 1, 3 and 5, so the meaning stands at 1320 and the reading at 60.
    const double rows[] = {1320, 480, 60, 900, 1745};  // meaning, letters, reading, phonetic, word
    for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(m.hintBox.CueOrderPicture[k].Top(), rows[k - 1]) << k;
    EXPECT_EQ(m.hintBox.CueChineseLabel.Caption(), "去");
    // Mode 2 ticks entry 1, one less than the mode, and does so in both menu groups.
    EXPECT_TRUE(m.form2.fillin.CueOrderNum[1].Checked());
    EXPECT_TRUE(m.form2.fillin.BackOrderNum[1].Checked());
}

TEST_F(HintBox, ADirectLetterHintIsSkippedByTheOrderedHint) {
    Order(2);
    w.Press(key::F2);
    // The letters are second in order 2 and already shown. The first F6 takes the reading, the
    // next passes over the letters to the phonetic, and the meaning, fourth, stays hidden.
    w.Press(key::F6);
    EXPECT_EQ(m.hintBox.WordReadLabel.Caption(), "复读");
    w.Press(key::F6);
    EXPECT_EQ(m.hintBox.CuePronLabel.Caption(), "gəʊ");
    EXPECT_EQ(m.hintBox.CueChineseLabel.Caption(), "(F1)");
}

TEST_F(HintBox, RowClicksWrapTheLettersAndTheWordRowCompletesOnTheSecondClick) {
    m.hintBoxFrame.WordCuePicture.SetVisible(true);  // the box open under the blank
    // "go" has two letters: 1, 2, then 1 again.
    for (const char* shown : {"g", "go", "g"}) {
        w.w.d.MouseUp(m.hintRows.WordCueImage[2]);
        EXPECT_EQ(m.hintBox.CueFristLabel.Caption(), shown);
    }
    // The first click only shows the word and leaves the blank open; the second one fills it in.
    w.w.d.MouseUp(m.hintRows.WordCueImage[5]);
    EXPECT_EQ(m.hintBox.CueWordTextLabel.Caption(), "go");
    EXPECT_EQ(w.Blank(), kWent);
    w.w.d.MouseUp(m.hintRows.WordCueImage[5]);
    EXPECT_EQ(w.Blank(), 5);
    // Completing by the word row is recorded under the F10 source, although the mouse did it.
    EXPECT_EQ(m.fillin.FillSource, FillByF10);
}

TEST_F(HintBox, InTestModeEachRouteCostsWhatItsTableSays) {
    // Test mode starts the blanks again, which is why "I " is typed a second time.
    w.TestMode(80);
    w.Type("I ");
    ASSERT_EQ(w.Blank(), kWent);
    const int small = 3, word = 15;  // four blanks: the first band
    int score = 100;
    m.hintBoxFrame.WordCuePicture.SetVisible(true);  // the box open under the blank
    // The lambda keeps a running score, so the order of the calls matters: 100, 97, 82, 79, 64, 61
    // and at last -9. The score is not held at zero.
    auto expect = [&](int cost, const char* what) {
        score -= cost;
        EXPECT_EQ(w.Score(), std::to_string(score)) << what;
    };
    w.w.d.Click(m.hintBox.CueFristLabel);
    expect(0, "a value label is free");
    w.w.d.MouseUp(m.hintRows.WordCueImage[1]);
    expect(small, "a row");
    w.w.d.MouseUp(m.hintRows.WordCueImage[5]);
    expect(word, "the first word-row click");
    InsideOf(m.fillin).CueReadClick();
    expect(small, "an automatic-hint option");
    InsideOf(m.fillin).CueWordClick();
    expect(word, "the word by its option");
    // Forgets what was revealed. Without it the meaning would count as shown and F6 would move on
    // to a later kind.
    m.fillin.SetCueStart();
    w.Press(key::F6);  // order 1: the meaning
    expect(small, "an ordered step");
    m.fillin.WriteCueMode();
    expect(70, "the whole sentence");
}

TEST_F(HintBox, TheBoxGrowsToItsValuesStaysInsideTheWindowAndNarrowsForANewWord) {
    w.Press(key::F1);
    const double narrow = m.hintBoxFrame.WordCuePicture.Width();
    EXPECT_DOUBLE_EQ(narrow, 1860);
    // A much longer phonetic for the same headword, loaded while the box is open, makes the F4 row
    // outgrow the starting width.
    w.w.fx.WriteDocument("\\SETTING\\lib.dll", "$go[gəʊgəʊgəʊgəʊgəʊgəʊgəʊgəʊ]去");
    m.dictionary.LoadWordData();
    w.Press(key::F4);
    const ui::Label& pron = m.hintBox.CuePronLabel;
    // The row must hold the label and 185 to its right. The box adds 525 on the left and 15 on the
    // right, so a need of 2000 gives a box of 2540.
    const double need = pron.Left() + pron.Width() + 185;
    EXPECT_DOUBLE_EQ(m.hintBox.CueOrderPicture[4].Width(), m.hintBoxFrame.WordCuePicture.Width() - 525 - 15);
    EXPECT_GE(m.hintBox.CueOrderPicture[4].Width(), need);
    EXPECT_DOUBLE_EQ(m.hintBoxFrame.WordCuePicture.Width(), 525 + need + 15);
    EXPECT_DOUBLE_EQ(m.hintBox.Shape1.Width(), m.hintBoxFrame.WordCuePicture.Width());
    EXPECT_DOUBLE_EQ(m.tabs.CueBoxShape().Width(), m.hintBoxFrame.WordCuePicture.Width() - 45);
    EXPECT_LE(m.hintBoxFrame.WordCuePicture.Left() + m.hintBoxFrame.WordCuePicture.Width(), m.Width() - 180);
    const double wide = m.hintBoxFrame.WordCuePicture.Width();
    w.Press(key::F1);
    EXPECT_DOUBLE_EQ(m.hintBoxFrame.WordCuePicture.Width(), wide) << "the box only grows";
    // Completing "went" moves the blank to "to", which drops the width and the revealed phonetic
    // together.
    w.Type("go ");
    EXPECT_DOUBLE_EQ(m.hintBoxFrame.WordCuePicture.Width(), 1860) << "a new blank starts narrow";
    EXPECT_EQ(m.hintBox.CuePronLabel.Caption(), "(F4)");
}

// The box is framed by its outline and its inner border, drawn inside it at its size.
TEST_F(HintBox, TheBoxShowsItsFrame) {
    w.Press(key::F1);
    ASSERT_TRUE(m.hintBoxFrame.WordCuePicture.IsShown());
    for (const ui::Shape* frame : {&m.hintBox.Shape1, &m.tabs.CueBoxShape()}) {
        EXPECT_TRUE(frame->IsShown()) << frame->Path();
        EXPECT_EQ(frame->Container(), &m.hintBoxFrame.WordCuePicture) << frame->Path();
        EXPECT_DOUBLE_EQ(frame->Height(), m.hintBoxFrame.WordCuePicture.Height()) << frame->Path();
    }
}

TEST_F(HintBox, TheBoxStandsUnderTheBlanksWord) {
    w.Press(key::F1);
    const ui::Label& word = m.recallRow.ClickWordLabel[kWent];
    // The label's Left is relative to its panel, so the panel's Left is added. Vertically a fixed
    // 1700 below the label's lower edge is used instead.
    EXPECT_DOUBLE_EQ(m.hintBoxFrame.WordCuePicture.Left(), m.modePanels.BackModePicture.Left() + word.Left());
    EXPECT_DOUBLE_EQ(m.hintBoxFrame.WordCuePicture.Top(), word.Top() + word.Height() + 1700);
}

TEST_F(HintBox, TheWholeSentenceViewShowsTheOpenBlanksInGrey) {
    m.fillin.WriteCueMode();
    EXPECT_FALSE(m.wordDictation.WriteWordText.Visible());
    EXPECT_TRUE(m.dictationElements.WriteWholeWordText().Visible());
    EXPECT_EQ(m.dictationElements.WriteWholeWordText().Text(), m.wordDictationRow.WriteWordLabel[kWent].Caption());
    // Grey marks a blank that is shown but not yet written, while a written word stays black.
    EXPECT_EQ(m.wordDictationRow.WriteWordLabel[kWent].ForeColor(), ui::RGB(192, 192, 192));
    EXPECT_EQ(m.wordDictationRow.WriteWordLabel[1].ForeColor(), ui::color::Black);  // "I" was written
    EXPECT_EQ(m.sentenceScore.WordCueCountLabel.Caption(), "1");
}

TEST_F(HintBox, ATokenThatIsNoDictionaryWordOnlyRecordsItsText) {
    m.fillin.CueWordIndex = 8;  // the full stop
    // Hidden first, so that the check after the call shows that NextWordCue did not open the box.
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    m.fillin.NextWordCue();
    EXPECT_FALSE(m.hintBoxFrame.WordCuePicture.Visible());
    EXPECT_EQ(m.presenter.LastWord, ".");
    EXPECT_EQ(m.hintBox.CueChineseLabel.Caption(), "(F1)");
}

TEST_F(HintBox, TheFirstSentenceNoticeShowsForOneSecond) {
    m.fillin.SetFristCue();
    EXPECT_TRUE(m.modesElements.FirstSenNotice().Visible());
    w.w.d.Advance(1000);
    EXPECT_FALSE(m.modesElements.FirstSenNotice().Visible());
}

TEST_F(HintBox, AutomaticHintsShowTheTickedKindsTenMillisecondsAfterANewBlankInPracticeOnly) {
    // All kinds are unticked first, so only the letters option set below decides what appears,
    // whatever the defaults are.
    for (ui::Menu* option : {&m.form2.fillin.CueChinese, &m.form2.fillin.CueFrist, &m.form2.fillin.CueRead,
                             &m.form2.fillin.CuePron, &m.form2.fillin.CueWord})
        option->SetChecked(false);
    m.form2.fillin.CueFrist.SetChecked(true);
    // The caption is put in its "off" state so that the click switches the hints on; the click at
    // the end of the test then switches them off.
    m.form2.fillin.OpenAutoCue.SetCaption("开启自动提示");
    InsideOf(m.fillin).OpenAutoCue_Click();
    EXPECT_EQ(m.form2.fillin.OpenAutoCue.Caption(), "关闭自动提示");
    w.w.d.Advance(10);
    EXPECT_EQ(m.hintBox.CueFristLabel.Caption(), "g");
    w.Type("go ");
    ASSERT_EQ(w.Blank(), 5);
    EXPECT_EQ(m.hintBox.CueFristLabel.Caption(), "(F2)") << "a new blank starts with fresh rows";
    // Nine milliseconds must change nothing and the tenth must show "t", the first letter of "to".
    w.w.d.Advance(9);
    EXPECT_EQ(m.hintBox.CueFristLabel.Caption(), "(F2)");
    w.w.d.Advance(1);
    EXPECT_EQ(m.hintBox.CueFristLabel.Caption(), "t");
    EXPECT_TRUE(m.hintBoxFrame.WordCuePicture.Visible());
    EXPECT_EQ(w.Score(), "100") << "automatic hints cost nothing";

    w.TestMode(80);
    w.Type("I ");
    // Well past the ten milliseconds, so a hint that was merely pending would have appeared by
    // now.
    w.w.d.Advance(50);
    EXPECT_EQ(m.hintBox.CueFristLabel.Caption(), "(F2)") << "no automatic hint in test mode";

    InsideOf(m.fillin).OpenAutoCue_Click();
    EXPECT_FALSE(m.hintBoxFrame.WordCuePicture.Visible());
    EXPECT_DOUBLE_EQ(m.dictationElements.WriteWordRightTip().Left(), m.dictationElements.WriteSenDoneTip().Left());
}

}  // namespace hint_box_test
}  // namespace fillin
