// Word dictation's bar and steps between blanks on the virtual clock: a click steps once,
// a hold repeats from 350 ms every 50 ms and once more at the release, the steps stop at
// both ends of the sentence, the restart, and the layouts of practice and test mode.
#include <gtest/gtest.h>

#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/hold_timer_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictation_window.h"
#include "fillin/face.h"
#include "fillin/fill_source.h"
#include "fillin/key_word_button_controls.h"
#include "reading/face.h"

namespace dictation {
namespace button_bar_test {

using testing::DictationWindow;
using testing::kFourBlanks;
namespace key = ui::key;

// Eleven blanks "a b c ... k." so that a hold has room to repeat.
std::string ElevenBlanks() {
    std::string english = "^";
    for (char c = 'a'; c <= 'k'; ++c)
        english += std::string(1, c) + "$" + std::string(1, c) + "$$$$$^" + (c < 'k' ? " ^" : "");
    return english + ".^#十一个。#0.2#1###";
}

class ButtonBar : public ::testing::Test {
protected:
    DictationWindow w{{ElevenBlanks(), kFourBlanks}};
    app::MainForm& m = w.m;
    ui::Button& Fill() { return m.wordDictationButtons.WriteCommand[5]; }
    ui::Button& Delete() { return m.wordDictationButtons.WriteCommand[6]; }
    // Token index of blank n (1-based): blanks stand at 1, 3, 5, ...
    static int BlankAt(int n) { return 2 * n - 1; }
};

TEST_F(ButtonBar, AShortPressOfFillStepsOnce) {
    w.w.d.MouseDown(Fill());
    w.w.d.Advance(200);
    w.w.d.MouseUp(Fill());
    EXPECT_EQ(w.Blank(), BlankAt(2));
    EXPECT_TRUE(w.Revealed(BlankAt(1)));
    EXPECT_EQ(m.fillin.FillSource, fillin::FillByButton);
    w.w.d.Advance(1000);
    EXPECT_EQ(w.Blank(), BlankAt(2));
}

TEST_F(ButtonBar, AHoldRepeatsFrom350msEvery50msAndOnceMoreAtTheRelease) {
    w.w.d.MouseDown(Fill());
    const struct {
        int at;     // ms after the press
        int blank;  // blank reached
    } steps[] = {{299, 1}, {349, 1}, {350, 2}, {399, 2}, {400, 3}, {450, 4}, {500, 5}};
    int now = 0;
    for (const auto& s : steps) {
        w.w.d.Advance(s.at - now);
        now = s.at;
        EXPECT_EQ(w.Blank(), BlankAt(s.blank)) << s.at << " ms";
    }
    EXPECT_TRUE(m.presenter.HoldRepeat);
    w.w.d.MouseUp(Fill());
    EXPECT_EQ(w.Blank(), BlankAt(6));
    EXPECT_FALSE(m.presenter.HoldRepeat);
    w.w.d.Advance(500);
    EXPECT_EQ(w.Blank(), BlankAt(6));
}

TEST_F(ButtonBar, AHoldPastTheLastBlankCompletesTheSentenceOnce) {
    w.TestMode(60);                                            // a second completion would judge twice
    m.wordDictationButtons.WriteCommand[8].SetVisible(false);  // the test layout covers "填写": reach it for the hold
    w.w.d.MouseDown(Fill());
    w.w.d.Advance(350 + 50 * 12);
    EXPECT_TRUE(m.dictationElements.WriteSenDoneTip().Visible());
    EXPECT_FALSE(m.holdTimers.Timer15.Enabled());
    EXPECT_FALSE(m.presenter.HoldRepeat);
    const std::string record = w.Record(1);
    w.ForgetSounds();
    // The button is disabled now; where the button control still delivers the release:
    InsideOf(m.dictation).WriteCommand_MouseUp(5, ui::button::Left);
    EXPECT_TRUE(w.Sounds().empty());  // no step, no second verdict
    EXPECT_EQ(w.Record(1), record);
}

TEST_F(ButtonBar, HoldingDeleteStopsOnTheFirstBlankAndStartsTheAutomaticHint) {
    for (int i = 0; i < 4; ++i) w.Type(std::string(1, char('a' + i)) + " ");
    ASSERT_EQ(w.Blank(), BlankAt(5));
    ASSERT_TRUE(Delete().Enabled());
    m.keyWordButtons.Timer20.SetInterval(60000);  // so that its start can be seen
    w.w.d.MouseDown(Delete());
    w.w.d.Advance(350 + 50 * 4);
    EXPECT_EQ(w.Blank(), BlankAt(1));
    EXPECT_FALSE(Delete().Enabled());
    w.w.d.Advance(50);
    EXPECT_FALSE(m.holdTimers.Timer17.Enabled());
    EXPECT_TRUE(m.keyWordButtons.Timer20.Enabled());
    m.keyWordButtons.Timer20.SetEnabled(false);
    // The release steps nowhere below the first blank.
    InsideOf(m.dictation).WriteCommand_MouseUp(6, ui::button::Left);
    EXPECT_EQ(w.Blank(), BlankAt(1));
}

TEST_F(ButtonBar, StepBackFromTheFinishedSentenceReopensTheLastBlank) {
    DictationWindow fresh;
    fresh.Type("I went to school.");
    ASSERT_TRUE(fresh.m.dictationElements.WriteSenDoneTip().Visible());
    fresh.Press(key::Left);
    EXPECT_EQ(fresh.Blank(), 7);
    EXPECT_FALSE(fresh.m.dictationElements.WriteSenDoneTip().Visible());
    EXPECT_TRUE(fresh.m.wordDictationRow.WriteWordLine[7].Visible());
    EXPECT_TRUE(fresh.m.wordDictation.WriteWordText.Visible());
    EXPECT_TRUE(fresh.m.wordDictationButtons.WriteCommand[5].Enabled());
}

TEST_F(ButtonBar, InTestModeTheArrowsDoNothingAndTheBarShowsFiveButtons) {
    w.TestMode(60);
    w.Press(key::Right);
    w.Press(key::F8);
    EXPECT_EQ(w.Blank(), BlankAt(1));
    const double r = m.DpiRatio;
    EXPECT_DOUBLE_EQ(m.wordDictationButtons.WriteCommand[8].Left(), 4815 * r);  // over "填写"
    EXPECT_DOUBLE_EQ(m.wordDictationButtons.WriteCommand[7].Left(), 3630 * r);  // over "删除"
    EXPECT_TRUE(m.wordDictationButtons.WriteCommand[4].Visible());
    // The bar in practice again.
    m.WriteTestMode = 0;
    m.dictation.SetModeCommand();
    EXPECT_DOUBLE_EQ(m.wordDictationButtons.WriteCommand[8].Left(), 7185 * r);
    EXPECT_DOUBLE_EQ(m.wordDictationButtons.WriteCommand[7].Left(), 6000 * r);
    EXPECT_FALSE(m.wordDictationButtons.WriteCommand[4].Visible());
}

TEST_F(ButtonBar, ResetStartsTheSentenceAgainAndKeepsItsDoneFlag) {
    DictationWindow fresh({"^Hi$hi$$$$$^ ^you$you$$$$$^!^#嗨#2.2#3##1#", kFourBlanks});
    fresh.Type("hi ");
    fresh.Type("xyzw");
    ASSERT_EQ(fresh.m.sentenceScore.WrongCountLabel.Caption(), "1");
    fresh.w.d.MouseDown(fresh.m.wordDictationButtons.WriteCommand[8]);
    fresh.w.d.MouseUp(fresh.m.wordDictationButtons.WriteCommand[8]);
    EXPECT_EQ(fresh.Score(), "100");
    EXPECT_EQ(fresh.m.sentenceScore.WrongCountLabel.Caption(), "0");
    EXPECT_EQ(fresh.Blank(), 1);
    EXPECT_FALSE(fresh.Revealed(1));
    EXPECT_EQ(fresh.m.presenter.DictationPassMark, "1");
}

TEST_F(ButtonBar, TheFirstSentencesBackButtonOnlyTellsSo) {
    ASSERT_EQ(m.CurrentSentence, 1);
    EXPECT_TRUE(m.wordDictationButtons.WriteCommand[9].Visible());
    w.w.d.MouseDown(m.wordDictationButtons.WriteCommand[9]);
    w.w.d.MouseUp(m.wordDictationButtons.WriteCommand[9]);
    EXPECT_EQ(m.CurrentSentence, 1);
}

TEST(BeginnerTips, GoAboveThePanelOnceTheirCountersAreReached) {
    DictationWindow w;
    const double r = w.m.DpiRatio;
    w.m.reading.RunCount = 1;
    InsideOf(w.m.dictation).SpellRightCount = 29;
    InsideOf(w.m.dictation).SpellWrongCount = 10;
    w.m.dictation.SetUseNum();
    EXPECT_DOUBLE_EQ(w.m.dictationElements.WriteWordRightTip().Top(), w.m.dictationElements.WriteSenDoneTip().Top());
    EXPECT_DOUBLE_EQ(w.m.dictationElements.WriteWrongTip().Top(), -880 * r);
    EXPECT_DOUBLE_EQ(w.m.dictationElements.WriteWordClickTip().Top(), -880);
    InsideOf(w.m.dictation).SpellRightCount = 30;
    w.m.dictation.SetUseNum();
    EXPECT_DOUBLE_EQ(w.m.dictationElements.WriteWordRightTip().Top(), -880 * r);
}

}  // namespace button_bar_test
}  // namespace dictation
