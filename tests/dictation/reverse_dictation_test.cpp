// Reverse dictation on the headless window: the typed text chooses the covered word, a
// terminator judges a wrong word, Space uncovers the solved one, the marker walk, the
// mouse designating a word, the restart and the test-mode verdict.
#include <gtest/gtest.h>

#include <string>

#include "app/controls/mode_panels.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation_window.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/fill_source.h"
#include "fillin/hint_box_frame_controls.h"
#include "presenter/presenter_elements.h"
#include "support/screen_audit.h"
#include "ui/text_metrics.h"

namespace dictation {
namespace reverse_dictation_test {

using testing::DictationWindow;
namespace key = ui::key;

// "another an a he hello an." : covered words at 1, 3, 5, 7, 9, 11.
constexpr const char* kWords =
    "^another$another$$$$$^ ^an$an$$$$$^ ^a$a$$$$$^ ^He$he$$$$$^ ^hello$hello$$$$$^ ^an$an$$$$$^.^#句子。#0.2#1###";
constexpr const char* kTwoWords = "^Hi$hi$$$$$^ ^you$you$$$$$^!^#嗨#2.2#3###";

class Reverse : public ::testing::Test {
protected:
    void SetUp() override { Enter({kWords, kTwoWords}); }
    void Enter(const std::vector<std::string>& records) {
        w.Open(records);
        m.dictation.WriteMode = modes::Row(modes::ModeBack).dictation.writeMode;
        m.modes.TabImage_Click(modes::ModeBack);
        m.presenter.ShowCurrentSen();
    }
    void Type(std::string_view text) { w.w.d.Type(m.resultsAndReverseInput.BackText, text); }
    int Target() const { return m.dictation.BackWordIndex; }
    bool Covered(int i) const {
        return m.reverseDictationRow.BackLabel[i].BackColor() ==
               m.presenterElements.EnglishCoverColorLabel().BackColor();
    }

    DictationWindow w;
    app::MainForm& m = w.m;
};

TEST_F(Reverse, TheTypedTextChoosesTheCoveredWordItSpells) {
    const struct {
        const char* typed;
        int target;
        bool solved;
    } cases[] = {
        {"", 1, false},                       // the first covered word
        {"a", 5, true},                       // "a" spelled in full beats "another" and "an"
        {"an", 3, true},                      // the first "an" in sentence order
        {"ano", 1, false}, {"HE", 7, true},   // case ignored both ways
        {"hel", 9, false}, {"zz", 1, false},  // no covered word begins so: the target stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m.resultsAndReverseInput.BackText.SetText("");
        m.resultsAndReverseInput.BackText.SetText(c.typed);
        EXPECT_EQ(Target(), c.target);
        EXPECT_EQ(m.dictationElements.BackWordRightTip().Visible(), c.solved);
    }
}

// With "拼写后读词" ticked the word-correct tip is parked above the panel while the word panel
// takes its place: wholly out of view, whether the word was typed or pasted. Unticked it stands
// in the panel. Either way its text lies inside it.
TEST_F(Reverse, TheWordCorrectTipParkedForTheWordPanelIsWhollyOutOfView) {
    ui::Menu& readWord = m.form2.dictation.BackReadWord;
    const ui::PictureBox& tip = m.dictationElements.BackWordRightTip();
    const ui::Label& text = m.dictationElements.BackWordRightLabel();
    for (const bool ticked : {true, false, true})
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(ticked ? "ticked, " : "unticked, ") + (typed ? "typed" : "pasted"));
            if (readWord.Checked() != ticked) readWord.RaiseClick();
            ASSERT_EQ(readWord.Checked(), ticked);
            m.resultsAndReverseInput.BackText.SetText("");
            if (typed) Type("another");
            else m.resultsAndReverseInput.BackText.SetText("another");
            ASSERT_TRUE(tip.Visible());
            EXPECT_LE(text.Top() + text.Height(), tip.Height()) << "the tip cuts its text";
            // Its border's last line too lies above the panel.
            if (ticked) EXPECT_LE(tip.Top() + tip.Height() + 15, 0) << "the parked tip reaches into the panel";
            else EXPECT_GE(tip.Top(), 0) << "the tip is not in view";
        }
}

// The word panel of a word spelt right, and the hint box, open under the input area, never
// over what was typed: the sentence's large font makes the area taller than the design left
// room for.
TEST_F(Reverse, TheWordPanelAndTheHintBoxStandUnderTheInputArea) {
    ui::Menu& readWord = m.form2.dictation.BackReadWord;
    if (!readWord.Checked()) readWord.RaiseClick();
    const ui::PictureBox& input = m.dictationElements.BackInputPicture();
    const double areaBottom = m.modePanels.BackModePicture.Top() + input.Top() + input.Height();
    Type("another");
    ASSERT_TRUE(m.wordPanel.WordPicture.Visible());
    EXPECT_GT(m.wordPanel.WordPicture.Top(), areaBottom) << "the word panel covers the typed word";
    m.resultsAndReverseInput.BackText.SetText("");
    Type("sa");
    w.Press(ui::key::F5);
    ASSERT_TRUE(m.hintBoxFrame.WordCuePicture.Visible());
    EXPECT_GT(m.hintBoxFrame.WordCuePicture.Top(), areaBottom) << "the hint box covers the typed word";
}

TEST_F(Reverse, SpaceUncoversTheSolvedWordAndTheSameTypingThenSolvesTheNextOne) {
    Type("an ");
    EXPECT_FALSE(Covered(3));
    EXPECT_TRUE(Covered(11));
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "");
    EXPECT_EQ(w.Sounds().back(), "WordRight.wav");
    Type("an");
    EXPECT_EQ(Target(), 11);
    EXPECT_TRUE(m.dictationElements.BackWordRightTip().Visible());
}

TEST_F(Reverse, ATerminatorAfterAWrongWordJudgesItAndSelectsTheWrongPart) {
    w.TestMode(60);
    Type("hex,");
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "hex");
    EXPECT_EQ(m.resultsAndReverseInput.BackText.SelStart(), 2);
    EXPECT_EQ(m.resultsAndReverseInput.BackText.SelLength(), 1);
    EXPECT_EQ(m.dictation.HintBoxLetterCount, 2);
    EXPECT_EQ(m.sentenceScore.WrongCountLabel.Caption(), "1");
    EXPECT_EQ(w.Score(), "95");  // six blanks: 5 a wrong word
    EXPECT_EQ(w.Sounds().back(), "wrong.wav");
}

TEST_F(Reverse, ATerminatorAfterTheWholeTargetIsOnlyRemoved) {
    w.TestMode(60);
    m.resultsAndReverseInput.BackText.SetText("he");
    m.resultsAndReverseInput.BackText.SetText("he,");
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "he");
    EXPECT_EQ(m.sentenceScore.WrongCountLabel.Caption(), "0");
    EXPECT_EQ(w.Score(), "100");
}

TEST_F(Reverse, AShortTextWithATerminatorIsNotJudged) {
    m.resultsAndReverseInput.BackText.SetText("hel");
    m.resultsAndReverseInput.BackText.SetText("hel ");
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "hel ");
    EXPECT_EQ(m.sentenceScore.WrongCountLabel.Caption(), "0");
}

TEST_F(Reverse, ASpaceIntoTheEmptyBoxIsRemoved) {
    Type(" ");
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "");
}

TEST_F(Reverse, ALeftClickOnACoveredWordDesignatesItAndOnlyItIsAccepted) {
    InsideOf(m.dictation).BackLabel_MouseUp(9, ui::button::Left);
    EXPECT_TRUE(m.dictation.BackTargetFixed);
    EXPECT_EQ(Target(), 9);
    EXPECT_TRUE(m.dictationElements.BackTargetMarker().Visible());
    EXPECT_EQ(m.dictationElements.BackInputTipLabel().Caption(), "在此输入指定的单词：");
    EXPECT_EQ(m.dictationElements.BackTipLabel().Caption(), "请输入指定的单词，F6提示，F9复读");
    m.resultsAndReverseInput.BackText.SetText("he");
    EXPECT_EQ(Target(), 9);
    EXPECT_FALSE(m.dictationElements.BackWordRightTip().Visible());
}

TEST_F(Reverse, TheMarkerWalkStopsAtBothEnds) {
    m.dictationElements.BackTargetMarker().SetVisible(false);
    w.Press(key::F7);  // only shows the marker on the current target
    EXPECT_EQ(Target(), 1);
    EXPECT_TRUE(m.dictationElements.BackTargetMarker().Visible());
    w.Press(key::F7);
    EXPECT_EQ(Target(), 1);
    for (int i = 0; i < 8; ++i) w.Press(key::F8);
    EXPECT_EQ(Target(), 11);
    w.Press(key::F7);
    EXPECT_EQ(Target(), 9);
}

TEST_F(Reverse, TheLastWordUncoveredCompletesTheSentence) {
    Enter({kTwoWords, kWords});
    Type("hi ");
    Type("you ");
    EXPECT_TRUE(m.dictationElements.BackSenDoneTip().Visible());
    EXPECT_EQ(m.dictationElements.BackSenDoneText().Caption(), "句子拼写完成，请按空格键进入下一句，或按F12键重做");
    w.Press(key::Space);
    EXPECT_EQ(m.CurrentSentence, 2);
}

// The banner shows whole where the input box was: its text inside it, in sight, under no
// button of the bar.
TEST_F(Reverse, TheSentenceCompleteBannerShowsItsTextWholeInTheInputStrip) {
    Enter({kTwoWords, kWords});
    Type("hi you ");
    ui::PictureBox& banner = m.dictationElements.BackSenDoneTip();
    ASSERT_TRUE(banner.IsShown());
    auto findings = testing_support::AuditPanel(m, banner);
    const auto screen = testing_support::AuditScreen(m);
    findings.insert(findings.end(), screen.begin(), screen.end());
    EXPECT_TRUE(findings.empty()) << testing_support::AuditReport(findings);
    const ui::Label& text = m.dictationElements.BackSenDoneText();
    EXPECT_TRUE(text.IsShown());
    EXPECT_EQ(text.Container(), &banner);
    EXPECT_LE(text.Left() + text.Width(), banner.Width());
    EXPECT_LE(text.Top() + text.Height(), banner.Height());
    EXPECT_EQ(banner.Container(), &m.dictationElements.BackInputPicture());
}

// The banner covers the whole input area but its inset rim, at the default font and at a large
// one: no part of the emptied area shows beside or under it.
TEST_F(Reverse, TheSentenceCompleteBannerCoversTheWholeInputArea) {
    for (const double size : {0.0, 28.0}) {
        SCOPED_TRACE(size);
        Enter({kTwoWords, kWords});
        if (size > 0) m.resultsAndReverseInput.BackText.SetFontSize(size);
        Type("hi you ");
        const ui::PictureBox& banner = m.dictationElements.BackSenDoneTip();
        const ui::PictureBox& area = m.dictationElements.BackInputPicture();
        ASSERT_TRUE(banner.IsShown());
        const double rim = 30;
        EXPECT_LE(banner.Left(), rim);
        EXPECT_LE(banner.Top(), rim);
        EXPECT_GE(banner.Left() + banner.Width(), area.ScaleWidth() - rim);
        EXPECT_GE(banner.Top() + banner.Height(), area.ScaleHeight() - rim);
    }
}

// The input area: the prompt at its left on the box's line, the box after it as tall as a
// line of its font with its frame and as wide as its text within the area, and the banner
// over both once the sentence is done.
TEST_F(Reverse, ThePromptStandsOnTheBoxsLineAndTheBoxHoldsALineOfItsFont) {
    const ui::Label& prompt = m.dictationElements.BackInputTipLabel();
    const ui::TextBox& box = m.resultsAndReverseInput.BackText;
    const ui::PictureBox& area = m.dictationElements.BackInputPicture();
    ASSERT_TRUE(prompt.IsShown());
    EXPECT_EQ(prompt.Caption(), "在此输入听到的单词：");
    EXPECT_EQ(prompt.Container(), &area);
    EXPECT_DOUBLE_EQ(box.Height(), m.env.Metrics().TextHeight(box.Font()) + ui::TextBox::kBorderedLineRoomPixels * 15);
    EXPECT_DOUBLE_EQ(prompt.Top() + prompt.Height() / 2, box.Top() + box.Height() / 2);
    EXPECT_GT(box.Left(), prompt.Left() + prompt.Width());
    EXPECT_LE(box.Top() + box.Height(), area.ScaleHeight());
    for (const char* typed : {"an", "anotheranotheranotheranotheranotheranotheranotheranother"}) {
        SCOPED_TRACE(typed);
        m.resultsAndReverseInput.BackText.SetText(typed);
        EXPECT_LE(box.Left() + box.Width(), area.ScaleWidth()) << "the box stays inside its area";
        EXPECT_GE(box.Width(), 1245);
    }
    Enter({kTwoWords, kWords});
    Type("hi you ");
    const ui::PictureBox& banner = m.dictationElements.BackSenDoneTip();
    ASSERT_TRUE(banner.IsShown());
    EXPECT_LE(banner.Left(), prompt.Left());
    EXPECT_LE(banner.Top(), box.Top());
    EXPECT_GE(banner.Left() + banner.Width(), box.Left() + box.Width());
    EXPECT_GE(banner.Top() + banner.Height(), box.Top() + box.Height());
}

TEST_F(Reverse, ASentenceWithNoWordsIsFinishedAndSpaceGoesOn) {
    Enter({testing::kNoBlanks, kTwoWords});
    EXPECT_TRUE(m.dictationElements.BackSenDoneTip().Visible());
    EXPECT_EQ(m.dictationElements.BackSenDoneText().Caption(), "句子拼写完成，请按空格键进入下一句，或按F12键重做");
    w.Press(key::Space);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_FALSE(m.dictationElements.BackSenDoneTip().Visible());
    EXPECT_EQ(Target(), 1);
}

TEST_F(Reverse, ClicksInTheBoxWriteTheTargetAndThenUncoverIt) {
    Enter({kTwoWords, kWords});
    w.w.d.Click(m.resultsAndReverseInput.BackText);
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "Hi");
    EXPECT_EQ(m.dictationElements.BackWordRightLabel().Caption(), "继续点击进入下一词，点击右侧图标可以重写");
    w.w.d.Click(m.resultsAndReverseInput.BackText);
    w.w.d.Click(m.resultsAndReverseInput.BackText);
    w.w.d.Click(m.resultsAndReverseInput.BackText);
    EXPECT_TRUE(m.dictationElements.BackSenDoneTip().Visible());
    EXPECT_EQ(m.dictationElements.BackSenDoneText().Caption(),
              "句子提示完成，请继续点击拼写框进入下一句，或点击“重置”按钮重做当前句子");
}

TEST_F(Reverse, RestartCoversEveryWordAgainWithAFullScore) {
    w.TestMode(60);
    Type("another ");
    Type("hex.");
    ASSERT_EQ(m.sentenceScore.WrongCountLabel.Caption(), "1");
    w.Press(key::F12);
    for (int i : {1, 3, 5, 7, 9, 11}) EXPECT_TRUE(Covered(i)) << i;
    EXPECT_EQ(w.Score(), "100");
    EXPECT_EQ(m.sentenceScore.WrongCountLabel.Caption(), "0");
}

TEST_F(Reverse, TheTestVerdictPassesAndAPassedSentenceWaitsForSpace) {
    Enter({kTwoWords, kWords});
    m.form2.dictation.BackTestSet.TickOnly(1);
    w.TestMode(60);
    Type("hi ");
    Type("you ");
    EXPECT_EQ(m.presenter.DictationPassMark, "1");
    EXPECT_TRUE(m.dictationElements.BackSenDonePicture().Visible());
    EXPECT_EQ(m.dictationElements.BackSenDoneText().Caption(),
              "您的本句得分为100分，恭喜您已完成本句听写，请按空格键进入下一句");
    EXPECT_NE(w.LessonFile().find("#嗨#2.2#3##1#"), std::string::npos);
    // Done again later: no verdict, the banner waits.
    m.presenter.ShowCurrentSen();
    Type("hi ");
    Type("you ");
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_TRUE(m.dictationElements.BackSenDoneTip().Visible());
}

}  // namespace reverse_dictation_test
}  // namespace dictation
