// Word fill-in on the headless window: the typing check of the answer box with both forms
// of the word, case, wrong letters and too-long text; the banner by what completed the
// word; the ordered hint; Space on a solved word; and a lesson without key words.
#include <gtest/gtest.h>

#include "app/controls/word_rows.h"
#include "content/menu_entries.h"
#include "fill_in_window.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/fill_in_rules.h"
#include "fillin/fill_source.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/menu_entries.h"
#include "reading/sentence_chinese_controls.h"

namespace fillin {
namespace word_fill_in_test {

using testing::FillInWindow;

// Checks the word fill-in exercise first as bare rules and then through a window. The table tests
// pass typed text, sentence form and headword to the answer check, and the state at completion to
// the banner text. The window tests share a fixture that enters the fill-in mode on sentence 1;
// they type into the answer box, press keys or click, and read back captions, selection, position
// and sounds. Steps inside one test build on each other, so their order counts.
TEST(AnswerCheck, BothFormsCaseWrongLettersAndTooLong) {
    const struct {
        const char *typed, *form, *head;
        bool solved;
        // firstWrong counts from 1 and is measured against the headword: "wenx" gives 1 because
        // "go" starts with another letter, and "aplle" gives 3 because "apple" has p there. cutTo
        // is a length: "mousex" matches all five letters of "mouse", so it is wrong at 6 and is
        // cut to the four letters of "mice".
        std::optional<int> firstWrong, cutTo;
    } cases[] = {
        {"went", "went", "go", true, {}, {}},
        {"WENT", "went", "go", true, {}, {}},
        {"go", "went", "go", true, {}, {}},
        {"Apple", "apples", "apple", true, {}, {}},
        {"wen", "went", "go", false, {}, {}},  // not yet at full length
        {"wenx", "went", "go", false, 1, {}},  // departs from the headword at once
        {"aplle", "apple", "apple", false, 3, {}},
        {"mous", "mice", "mouse", false, {}, {}},  // on the way to the longer headword
        {"mouse", "mice", "mouse", true, {}, {}},  // the headword, though longer than the form
        {"ｍｏｕｓｅ", "mice", "mouse", true, {}, {}},
        {"mousex", "mice", "mouse", false, 6, 4},  // past the headword: wrong, cut to the form
        {"ｗｅｎｔ", "went", "go", true, {}, {}},  // full-width letters
        {"ｗｅｎｘ", "went", "go", false, 1, {}},
        {"wentxyz", "went", "go", false, 1, 4},  // a paste: cut to the word's length at once
        {"", "went", "go", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const AnswerCheck check = CheckAnswer(c.typed, c.form, c.head);
        EXPECT_EQ(check.solved, c.solved);
        EXPECT_EQ(check.firstWrong, c.firstWrong);
        EXPECT_EQ(check.cutTo, c.cutTo);
    }
}

TEST(FillInBanner, TheWordingNamesWhatLeadsOn) {
    // The second argument tells whether a further word follows. While it is true, the end step
    // passed as the fourth does not show in the text.
    EXPECT_EQ(FillInBannerText(FillByTyping, true, true, kBackToFirstWord),
              "拼写正确，请按空格键进入下一词，或按删除键重写。");
    EXPECT_EQ(FillInBannerText(FillByF5, true, true, kBackToFirstWord),
              "填写完成，请继续按F5键进入下一词，或按F7键重写");
    EXPECT_EQ(FillInBannerText(FillByTyping, false, true, kBackToFirstWord),
              "拼写正确，当前单词为最后一词，按空格键将返回首词，按删除键可以重写。");
    // With no further word the fourth argument decides the ending: back to the first word above,
    // on to the next lesson here.
    EXPECT_EQ(FillInBannerText(FillByButton, false, true, kEnterNextLesson),
              "填写完成，当前单词为最后一词，继续点击“填写”按钮将进入下一课，点击“删除”按钮可以重写。");
    // Third argument false: there are no key words, so the text points to where they are set, and
    // neither F6 nor the end step passed in appears in it.
    EXPECT_EQ(FillInBannerText(FillByF6, false, false, kBackToFirstWord),
              "拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置重点词");
}

class WordFillIn : public ::testing::Test {
protected:
    // The ticks come off before the mode is entered, so sentence 1 opens without hints and a test
    // can count the key presses that bring them up. With the last option off, the step after the
    // last key word goes back to the first one and not to the next lesson.
    void SetUp() override {
        for (ui::Menu* option :
             {&m.form2.fillin.CurrentWordChinese, &m.form2.fillin.CurrentWordFrist, &m.form2.fillin.CurrentWordRead,
              &m.form2.fillin.CurrentWordPron, &m.form2.fillin.CurrentWordEnglish})
            option->SetChecked(false);
        m.form2.content.AutoNextLesson.SetChecked(false);
        w.Enter(modes::ModeCurrentWord);
        w.Show(1);
    }
    ui::TextBox& Box() { return m.fillInEntry.CurrentWordWriteText; }
    void Type(std::string_view text) { w.w.d.Type(Box(), text); }
    // Must stay above m: members are built in declaration order, and m is bound to the form inside
    // w.
    FillInWindow w;
    app::MainForm& m = w.m;
};

TEST_F(WordFillIn, TheHeadwordOrTheSentencesFormSolvesItInAnyCase) {
    for (const char* answer : {"WENT", "go", "Went"}) {
        SCOPED_TRACE(answer);
        Box().SetText("");
        Type(answer);
        EXPECT_TRUE(m.fillInElements.CurrentWordRightTip().Visible());
        EXPECT_EQ(m.fillInElements.CurrentWordRightText().Caption(),
                  "拼写正确，请按空格键进入下一词，或按删除键重写。");
        EXPECT_EQ(w.Sounds().back(), "WordRight.wav");
    }
    EXPECT_FALSE(m.NoteReadSen);
}

TEST_F(WordFillIn, AWrongAnswerAtFullLengthSelectsFromItsFirstWrongLetter) {
    Type("gona");  // "went" is four long; the headword "go" departs at the third letter
    EXPECT_FALSE(m.fillInElements.CurrentWordRightTip().Visible());
    // SelStart counts from 0: "gona" agrees with "go" for two letters, so the selection starts at
    // 2 and covers the other 4 - 2 = 2, ready to be typed over.
    EXPECT_EQ(Box().SelStart(), 2);
    EXPECT_EQ(Box().SelLength(), 2);
    EXPECT_EQ(m.fillin.FillInLetterCount, 2);
    EXPECT_EQ(w.Sounds().back(), "wrong.wav");
}

TEST_F(WordFillIn, APasteLongerThanTheWordIsCutToItsLengthAtOnce) {
    Box().SetText("wentwentwentwent");  // beyond the ui layer's nesting of Change
    EXPECT_EQ(Box().Text(), "went");
    EXPECT_TRUE(m.fillInElements.CurrentWordRightTip().Visible());
}

TEST_F(WordFillIn, SpaceOnASolvedWordGoesToTheNextKeyWordAndEmptiesTheBox) {
    Type("went");
    Type(" ");
    // Sentence 2 has no key word of its own, so the step goes from 1 straight to 3.
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_EQ(w.Word(), 1);
    EXPECT_EQ(Box().Text(), "");
    EXPECT_FALSE(m.fillInElements.CurrentWordRightTip().Visible());
    Type(" ");  // no banner, and a space never begins an answer: dropped
    EXPECT_EQ(Box().Text(), "");
    Type("tom");
    EXPECT_TRUE(m.fillInElements.CurrentWordRightTip().Visible());
}

TEST_F(WordFillIn, TheBannerNamesTheKeyThatCompletedTheWord) {
    w.w.d.PressKey(m, ui::key::F5);  // "提示单词" unticked: the word is shown
    EXPECT_EQ(m.fillInHints.CurrentWordTextLabel[0].Caption(), "go  ");
    EXPECT_EQ(Box().Text(), "");
    w.w.d.PressKey(m, ui::key::F5);  // then written in
    EXPECT_EQ(Box().Text(), "went");
    EXPECT_EQ(m.fillInElements.CurrentWordRightText().Caption(), "填写完成，请继续按F5键进入下一词，或按F7键重写");
    w.w.d.PressKey(m, ui::key::F5);  // and on
    EXPECT_EQ(m.CurrentSentence, 3);

    // At the last key word, "返回首词" names the end step.
    m.fillin.NextKeyWord();
    // The disabled button confirms that this is the last key word, the one that "ann" answers.
    ASSERT_FALSE(m.keyWordButtons.Command1.Enabled());
    Type("ann");
    EXPECT_EQ(m.fillInElements.CurrentWordRightText().Caption(),
              "拼写正确，当前单词为最后一词，按空格键将返回首词，按删除键可以重写。");
    Type(" ");
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(w.Word(), 3);
}

// Hint 1 is already on through its tick, so F6 has four left to bring up, in the order 3, 4, 2, 0.
// The fifth press writes the answer and the sixth goes on.
TEST_F(WordFillIn, F6ShowsEachMissingHintThenWritesTheAnswerThenGoesOn) {
    m.form2.fillin.CurrentWordChinese.SetChecked(true);
    w.Show(1);
    ASSERT_EQ(m.fillInHints.CurrentWordTextLabel[1].Caption(), "去  ");
    const std::vector<std::pair<int, std::string>> steps = {{3, "g   "}, {4, "复读"}, {2, "gəʊ   "}, {0, "go  "}};
    for (const auto& [label, shown] : steps) {
        w.w.d.PressKey(m, ui::key::F6);
        EXPECT_EQ(m.fillInHints.CurrentWordTextLabel[label].Caption(), shown) << label;
        EXPECT_EQ(Box().Text(), "");
    }
    w.w.d.PressKey(m, ui::key::F6);
    EXPECT_EQ(Box().Text(), "went");
    EXPECT_EQ(m.fillInElements.CurrentWordRightText().Caption(), "提示完成，请继续按F6键进入下一词，或按F7键重写。");
    w.w.d.PressKey(m, ui::key::F6);
    EXPECT_EQ(m.CurrentSentence, 3);
}

TEST_F(WordFillIn, TheHintRowStandsUnderTheChineseLineLeftToRight) {
    for (int key : {ui::key::F1, ui::key::F2, ui::key::F4}) w.w.d.PressKey(m, key);
    // Index order is not screen order: the labels stand as 1, 3, 2, 0, and each starts exactly
    // where the one before it ends, so a change in one width moves those to its right.
    const auto& row = m.fillInHints.CurrentWordTextLabel;
    EXPECT_DOUBLE_EQ(row[1].Left(), m.wordRows.SenWordLabel[1].Left() + 30);
    EXPECT_DOUBLE_EQ(row[1].Top(),
                     m.sentenceChinese.SenChineseLabel.Top() + m.sentenceChinese.SenChineseLabel.Height() + 180);
    EXPECT_DOUBLE_EQ(row[3].Left(), row[1].Left() + row[1].Width());
    EXPECT_DOUBLE_EQ(row[2].Left(), row[3].Left() + row[3].Width());
    EXPECT_DOUBLE_EQ(row[0].Left(), row[2].Left() + row[2].Width());
    EXPECT_DOUBLE_EQ(m.fillInElements.CurrentWordRightTip().Left(), row[1].Left() - 15);
}

TEST_F(WordFillIn, InALessonWithoutKeyWordsSpaceOnlyEmptiesTheBox) {
    // Opens the lesson's second sentence alone. It has no key word, so there is no next stop for
    // Space to go to.
    w.Open({testing::kKeyWordLesson[1]});
    w.Show(1);
    Type("keys");
    EXPECT_EQ(m.fillInElements.CurrentWordRightText().Caption(),
              "拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置重点词");
    Type(" ");
    EXPECT_EQ(Box().Text(), "");
    EXPECT_EQ(m.CurrentSentence, 1);
}

TEST_F(WordFillIn, AClickOnAWordMakesItThePracticeWord) {
    w.Show(3);
    // The release of the button makes the choice. The window's word and the presenter's index must
    // both follow, and the mode must not change.
    w.w.d.MouseUp(m.fillInRow.CurrentWordSenLabel[5]);
    EXPECT_EQ(w.Word(), 5);
    EXPECT_EQ(m.presenter.ChosenWordIndex, 5);
    EXPECT_TRUE(m.fillInRow.CurrentWordSenLine[5].Visible());
    EXPECT_EQ(m.ModeIndex, modes::ModeCurrentWord);
}

}  // namespace word_fill_in_test
}  // namespace fillin
