// Free spelling: the letters-only comparison as a rule, and on the headless window the
// check on Enter, the wrong letter marked red and underlined, the next-letter and back
// steps, the English hint's cost, and the layout of the sentence in rows.
#include <gtest/gtest.h>

#include "app/controls/tabs.h"
#include "dictation/dictation_elements.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_measure_controls.h"
#include "dictation/spelling_rules.h"
#include "dictation_window.h"

namespace dictation {
namespace free_spelling_test {

using testing::DictationWindow;
namespace key = ui::key;

TEST(SpellingRules, OnlyTheLettersCount) {
    const struct {
        const char *typed, *sentence;
        bool right;
        int typedWrongAt, sentenceWrongAt;
    } cases[] = {
        {"im fine thanks", "I'm fine, thanks.", true, 15, 18},
        {"apples", "2 apples", true, 7, 9},
        {"", "Hi!", false, 1, 1},          // nothing typed: the first letter is missing
        {"", "123.", true, 1, 5},          // no letter on either side
        {"hi there", "Hi!", false, 4, 4},  // the first extra letter; no sentence letter marked
        {"hx", "Hi!", false, 2, 2},
        {"café", "cafe", false, 5, 4},  // an accented letter is no letter: "e" is missing
        {"HI", "hi", true, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const SpellingCheck r = CheckSpelling(c.typed, c.sentence);
        EXPECT_EQ(r.right, c.right);
        EXPECT_EQ(r.typedWrongAt, c.typedWrongAt);
        EXPECT_EQ(r.sentenceWrongAt, c.sentenceWrongAt);
    }
    EXPECT_EQ(MaskedSentence("I'm 2 go-getters."), "_'_ 2 __-_______.");
}

TEST(SpellingRules, TheNextLetterStepAddsOneCharacterOfTheSentence) {
    const struct {
        const char *typed, *next;
    } cases[] = {{"", "H"}, {"howare", "How are"}, {"How are you?", "How are you?"}, {"Hox", "How"}, {"h", "Ho"}};
    for (const auto& c : cases) EXPECT_EQ(NextLetterText(c.typed, "How are you?"), c.next) << c.typed;
}

TEST(SpellingRules, TheWordAroundAPositionIsItsRunOfLetters) {
    const WordSpan s = WordAround("How are you?", 6);
    EXPECT_EQ(s.start, 4);
    EXPECT_EQ(s.end, 8);
    EXPECT_EQ(LetterAtOrBefore("How are you?", 12), 11);
    EXPECT_EQ(LetterAtOrBefore("?? ", 3), 1);
    std::u16string rest = u"well-known, 2 dogs";
    std::vector<std::u16string> pieces;
    for (std::u16string_view r = rest; !r.empty();) {
        const auto p = NextPiece(r);
        pieces.emplace_back(p);
        r.remove_prefix(p.size());
    }
    EXPECT_EQ(pieces, (std::vector<std::u16string>{u"well-known", u", 2 ", u"dogs"}));
}

class FreeSpelling : public ::testing::Test {
protected:
    void SetUp() override {
        w.Open({"^I'm$i'm$$$$$^ ^fine$fine$$$$$^,^ ^thanks$thanks$$$$$^.^#我很好，谢谢。#0.2#1###",
                "^Hi$hi$$$$$^!^#嗨#2.2#3###"});
        m.dictation.WriteMode = modes::Row(modes::ModeWrite).dictation.writeMode;
        m.modes.TabImage_Click(modes::ModeWrite);
        m.presenter.ShowCurrentSen();
    }
    void Enter() { w.w.d.PressKey(m, key::Return); }
    DictationWindow w;
    app::MainForm& m = w.m;
};

TEST_F(FreeSpelling, ARightCheckShowsTheBannerAndTheNextEnterGoesOn) {
    w.w.d.Type(m.spelling.WriteText, "im fine thanks");
    Enter();
    EXPECT_TRUE(m.dictationElements.PenSenRightTip().Visible());
    EXPECT_EQ(m.dictationElements.PenSenRightText().Caption(),
              "句子拼写正确，请继续按回车键进入下一句，或按F12键重做当前句子");
    EXPECT_EQ(w.Sounds().back(), "SenDone.wav");
    EXPECT_EQ(m.spelling.WriteText.Text(), "im fine thanks");  // Enter never reaches the text
    w.w.d.Type(m.spelling.WriteText, "x");
    EXPECT_TRUE(m.dictationElements.PenSenRightTip().Visible());
    Enter();
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_EQ(m.spelling.WriteText.Text(), "");
}

TEST_F(FreeSpelling, AWrongCheckSelectsTheWrongLetterAndMarksItRedAndUnderlined) {
    m.presenter.WriteEnglishCheck = 1;
    m.presenter.ShowCurrentSen();
    w.w.d.Type(m.spelling.WriteText, "im fime");
    Enter();
    EXPECT_EQ(w.Sounds().back(), "wrong.wav");
    EXPECT_EQ(m.spelling.WriteText.SelStart(), 5);
    EXPECT_EQ(m.spelling.WriteText.SelLength(), 1);
    EXPECT_EQ(m.presenter.PenWrongPos, 7);  // the "n" of "fine"
    const ui::CharFormat& wrong = m.spellingLines.RichTextBox2.FormatAt(6);
    EXPECT_EQ(wrong.color, 255);
    EXPECT_TRUE(wrong.font.Underline);
    EXPECT_FALSE(m.spellingLines.RichTextBox2.FormatAt(5).font.Underline);
    EXPECT_EQ(m.spellingLines.RichTextBox2.SelStart(), 0);
}

TEST_F(FreeSpelling, TheEnglishHintCostsTenEachTimeAndTheNextKeyMasksAgain) {
    ASSERT_EQ(m.presenter.WriteEnglishCheck, 0);
    EXPECT_EQ(m.spellingLines.RichTextBox2.Text(), "_'_ ____, ______.");
    w.Press(key::F10);
    w.Press(key::F10);
    EXPECT_EQ(w.Score(), "80");
    EXPECT_EQ(m.sentenceScore.WordCueCountLabel.Caption(), "2");
    EXPECT_EQ(m.spellingLines.RichTextBox2.Text(), "I'm fine, thanks.");
    EXPECT_EQ(m.spellingLines.RichTextBox2.Font().Name, "Arial");
    w.w.d.Type(m.spelling.WriteText, "i");
    EXPECT_EQ(m.spellingLines.WriteSenEnglishLabel.Caption(), "_'_ ____, ______.");
    EXPECT_EQ(m.spellingLines.RichTextBox2.Text(), "_'_ ____, ______.");
}

TEST_F(FreeSpelling, NextLetterAndBackStepThroughTheSentence) {
    w.w.d.Type(m.spelling.WriteText, "imx");
    w.Press(key::F8);
    EXPECT_EQ(m.spelling.WriteText.Text(), "I'm");
    w.Press(key::F7);
    EXPECT_EQ(m.spelling.WriteText.Text(), "I'");
    m.spelling.WriteText.SetSelStart(1);
    w.Press(key::F7);
    EXPECT_EQ(m.spelling.WriteText.Text(), "");
}

// The captions beside the rows: the check boxes and "A:" in a column clear of the panel's
// border, each caption right of its box and ending before the sentence column.
TEST_F(FreeSpelling, TheCaptionsStandClearOfTheBorderTheirCheckBoxesAndTheSentence) {
    const ui::Control& english = m.spellingLines.WriteSenEnglishLabel;
    auto right = [](const ui::Control& c) { return c.Left() + c.Width(); };
    const struct {
        const char* row;
        const ui::Control& box;
        const ui::Label& caption;
    } rows[] = {{"英文：", m.spellingCheck.EnglishCheckImage, m.Label1[3]},
                {"中文：", m.spellingLines.ChineseCheckImage, m.Label1[4]},
                {"拼写：", m.Label1[6], m.Label1[5]}};
    const double border = m.tabs.ModeShape[7].Left() + 15;  // the panel frame's one-pixel line
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(r.caption.Caption(), r.row);
        EXPECT_GE(r.box.Left() - border, 60) << "the left column touches the panel's border";
        EXPECT_LE(right(r.box), r.caption.Left()) << "the caption lies over its box";
        EXPECT_LE(right(r.caption), english.Left()) << "the caption reaches into the sentence";
        EXPECT_EQ(r.caption.BackStyle(), ui::Transparent);
    }
    EXPECT_EQ(m.Label1[6].Caption(), "A:");
}

TEST_F(FreeSpelling, TheSentenceIsLaidOutInRowsAtTheRowWidth) {
    // Headless metric: a character below U+0100 is half the font size in points x 20 wide.
    m.spellingLines.RichTextBox2.SetFontName("Arial");
    m.spellingLines.RichTextBox2.SetFontSize(10);
    const double ch = 100;
    m.presenter.PenRowWidth = m.spellingMeasure.Label4[0].Left() + m.spellingMeasure.Label4[0].Width() + ch * 10;
    m.dictation.SetWriteSenLayout();
    // "I'm fine, thanks.": "I" "'" "m" " " "fine" ", " "thanks" "." -- "thanks" crosses.
    EXPECT_EQ(m.spellingMeasure.Label4.UBound(), 8);
    EXPECT_DOUBLE_EQ(m.spellingMeasure.Label4[7].Left(), m.spellingMeasure.Label4[1].Left());
    EXPECT_GT(m.spellingMeasure.Label4[7].Top(), m.spellingMeasure.Label4[1].Top());
    EXPECT_DOUBLE_EQ(m.spellingLines.WriteSenEnglishLabel.Width(), ch * 10);  // "I'm fine, " is the widest row
    EXPECT_DOUBLE_EQ(m.spellingLines.RichTextBox2.Width(),
                     m.spellingLines.WriteSenEnglishLabel.Width() + 60 * m.DpiRatio);
    // A second run loads its pieces anew.
    m.presenter.PenRowWidth = 100000;
    m.dictation.SetWriteSenLayout();
    EXPECT_EQ(m.spellingMeasure.Label4.UBound(), 8);
    EXPECT_DOUBLE_EQ(m.spellingMeasure.Label4[7].Top(), m.spellingMeasure.Label4[1].Top());
    EXPECT_DOUBLE_EQ(m.spellingLines.WriteSenEnglishLabel.Width(), ch * 17);
}

// The masked sentence's box keeps 105 twips below the measured rows for the blanks'
// underscores, which hang below the letters' line and would be cut on the last row, and
// still ends above the Chinese line.
TEST_F(FreeSpelling, TheSentenceBoxKeepsRoomBelowItsLastRowForTheBlanks) {
    const ui::Label& rows = m.spellingLines.WriteSenEnglishLabel;
    const ui::RichTextBox& box = m.spellingLines.RichTextBox2;
    std::string longSentence;
    for (const char* word :
         {"My",     "mother", "makes", "breakfast", "for",   "the",  "whole", "family", "every", "morning", "before",
          "school", "and",    "then",  "she",       "walks", "with", "us",    "to",     "the",   "station"})
        longSentence += std::string(longSentence.empty() ? "" : " ") + "^" + word + "$" + word + "$$$$$^";
    w.Open({longSentence + ".^#我妈妈每天早上做早饭。#0.2#1###"});
    m.presenter.ShowCurrentSen();
    ASSERT_GT(rows.Height(), m.Env().Metrics().TextHeight(box.Font()) * 1.5) << "several rows";
    EXPECT_DOUBLE_EQ(box.Top(), rows.Top());
    EXPECT_DOUBLE_EQ(box.Height(), rows.Height() + 105 * m.DpiRatio);
    EXPECT_LT(box.Top() + box.Height(), m.spellingLines.WriteSenChineseLabel.Top());
}

}  // namespace free_spelling_test
}  // namespace dictation
