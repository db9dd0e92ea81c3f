// The practice word on the headless window: its choice for each sentence, its blank and
// answer box in the fill-in panel, the key-word walks with their counter and buttons, and
// sentences and lessons without key words or without any word.
#include <gtest/gtest.h>

#include "app/controls/word_rows.h"
#include "app/settings_elements.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictionary/face.h"
#include "fill_in_window.h"
#include "fillin/fill_in.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/first_word_notice_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/word_study_button_controls.h"

namespace fillin {
namespace practice_word_test {

using testing::FillInWindow;

class PracticeWord : public ::testing::Test {
protected:
    void SetUp() override {
        m.form2.content.AutoNextLesson.SetChecked(false);
        w.Enter(modes::ModeCurrentWord);
    }
    FillInWindow w;
    app::MainForm& m = w.m;
};

TEST_F(PracticeWord, EachSentenceTakesItsFirstKeyWordElseItsFirstWidestWord) {
    const struct {
        int sentence, chosen, word;
        const char* counter;
    } cases[] = {
        {1, 0, 3, "1 / 3"},  // "went"
        {2, 0, 3, "1 / 3"},  // "keys" and "here" are as wide: the earlier
        {3, 0, 1, "2 / 3"},  // "Tom", the first of two key words
        {3, 5, 5, "3 / 3"},  // "Ann" clicked
        {2, 5, 5, "1 / 3"},  // a chosen word between key words 1 and 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence * 10 + c.chosen);
        w.Show(c.sentence, c.chosen);
        EXPECT_EQ(w.Word(), c.word);
        EXPECT_EQ(w.Counter(), c.counter);
        EXPECT_EQ(m.fillInElements.RecordWordPosLabel().Caption(), c.counter);
        EXPECT_EQ(m.fillin.KeyWordCursor, m.presenter.AllSenOffset + c.word);
    }
}

TEST_F(PracticeWord, ThePracticeWordIsTheBlankWithTheAnswerBoxOverIt) {
    w.Show(1);
    EXPECT_EQ(m.content.TokenWord, "go");
    EXPECT_EQ(m.dictionary.CurrentWord, "go");
    EXPECT_FALSE(m.fillInRow.CurrentWordSenLabel[3].Visible());
    EXPECT_TRUE(m.fillInRow.CurrentWordSenLine[3].Visible());
    EXPECT_TRUE(m.fillInRow.CurrentWordSenLabel[1].Visible());
    EXPECT_FALSE(m.fillInRow.CurrentWordSenLine[1].Visible());
    const ui::TextBox& box = m.fillInEntry.CurrentWordWriteText;
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(box.Text(), "");
    EXPECT_DOUBLE_EQ(box.Left(), m.wordRows.SenWordLabel[3].Left());
    // Its frame round the word's line: what is typed stands where the word's letters stand.
    const double room = ui::TextBox::kBorderedLineRoomPixels * 15;
    EXPECT_DOUBLE_EQ(box.Top(), m.wordRows.SenWordLabel[3].Top() - room / 2);
    EXPECT_DOUBLE_EQ(box.Height(), m.wordRows.SenWordLabel[3].Height() + room);
    // Beside the word its frame, margins and caret, in whole pixels: the words after it on its
    // line stand aside by that room, the word's own label by the part before its letters.
    const double side = ui::TextBox::kBorderedSideRoomPixels * 15, lead = ui::TextBox::kBorderedLeadPixels * 15;
    EXPECT_DOUBLE_EQ(
        box.Width(),
        std::max(m.wordRows.SenWordLabel[3].Width(), m.settingsElements.MinInputWidthLabel().Width()) + side);
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) {
        const double aside = i < 3 ? 0 : i == 3 ? lead : side;
        EXPECT_DOUBLE_EQ(m.fillInRow.CurrentWordSenLabel[i].Left(), m.wordRows.SenWordLabel[i].Left() + aside) << i;
        EXPECT_DOUBLE_EQ(m.fillInRow.CurrentWordSenLabel[i].Top(), m.wordRows.SenWordLabel[i].Top()) << i;
    }
    EXPECT_DOUBLE_EQ(box.Left() + box.Width(), m.fillInRow.CurrentWordSenLabel[4].Left());
    EXPECT_FALSE(m.fillInElements.CurrentWordRightTip().Visible());
}

TEST_F(PracticeWord, TheNextAndPreviousKeyWordsCrossSentencesAndStopAtTheEnds) {
    w.Show(1);
    EXPECT_TRUE(m.keyWordButtons.Command1.Enabled());
    EXPECT_FALSE(m.keyWordButtons.Command5.Enabled());
    m.fillin.NextKeyWord();
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_EQ(w.Word(), 1);
    EXPECT_EQ(w.Counter(), "2 / 3");
    EXPECT_TRUE(m.keyWordButtons.Command5.Enabled());
    EXPECT_TRUE(m.keyWordButtons.Command5.Visible());
    m.fillin.NextKeyWord();  // the second key word of the same sentence
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_EQ(w.Word(), 5);
    EXPECT_EQ(w.Counter(), "3 / 3");
    EXPECT_FALSE(m.keyWordButtons.Command1.Enabled());
    EXPECT_TRUE(m.keyWordButtons.Command6.Visible());
    EXPECT_EQ(m.keyWordButtons.Command6.Caption(), "首词");
    EXPECT_TRUE(m.contentElements.BackToFirstTip().Visible());

    // The colours changed since the count: the walk finds no key word and keeps the word.
    m.keyWordButtons.Command1.SetEnabled(true);
    const int cursor = m.fillin.KeyWordCursor;
    m.fillin.NextKeyWord();
    EXPECT_EQ(m.fillin.KeyWordCursor, cursor);
    EXPECT_EQ(m.CurrentSentence, 3);

    m.fillin.BackKeyWord();
    EXPECT_EQ(w.Word(), 1);
    m.fillin.BackKeyWord();
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(w.Word(), 3);
    EXPECT_FALSE(m.keyWordButtons.Command5.Visible());
    EXPECT_TRUE(m.fillInEntry.Command7[3].Visible());  // the substitute of a disabled "上一词"
    m.fillin.BackKeyWord();                            // before the first key word nothing moves
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(w.Counter(), "1 / 3");
}

TEST_F(PracticeWord, PastTheLastKeyWordComesTheFirstOrTheNextLesson) {
    w.Show(3, 5);
    ASSERT_FALSE(m.keyWordButtons.Command1.Enabled());
    m.fillin.LastWordNext();
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(w.Word(), 3);
    EXPECT_EQ(w.Counter(), "1 / 3");

    // With "自动跳转下一课" ticked the button reads "下一课"; the lesson after opens.
    w.w.OpenLessonText("*" + testing::kKeyWordLesson[2] + "*", 2);
    w.w.OpenLessonText("*" + testing::kKeyWordLesson[0] + "*" + testing::kKeyWordLesson[1] + "*" +
                       testing::kKeyWordLesson[2] + "*");
    m.form2.content.AutoNextLesson.SetChecked(true);
    w.Show(3, 5);
    m.fillin.SetCurrentNext();
    EXPECT_EQ(m.keyWordButtons.Command6.Caption(), "下一课");
    m.fillin.LastWordNext();
    EXPECT_EQ(m.LessonIndex, 2);
}

TEST_F(PracticeWord, TheFirstWordSubstituteTellsItIsTheFirstForOneSecond) {
    w.Show(1);
    w.w.d.Click(m.fillInEntry.Command7[3]);
    EXPECT_TRUE(m.firstWordNotice.CurrentWordFirstNotice.Visible());
    EXPECT_TRUE(m.fillInElements.RecordFirstWordNotice().Visible());
    w.w.d.Advance(1000);
    EXPECT_FALSE(m.fillInElements.RecordFirstWordNotice().Visible());
}

TEST_F(PracticeWord, ASentenceWithoutWordsHasNoPracticeWordAndNoHints) {
    w.Show(2);
    const std::string before = m.content.TokenWord;  // "key"
    w.Show(4);
    EXPECT_FALSE(InsideOf(m.fillin).HasPracticeWord());
    EXPECT_EQ(m.content.TokenWord, before);  // never asked for a token that is no word
    EXPECT_FALSE(m.fillInEntry.CurrentWordWriteText.Visible());
    EXPECT_FALSE(m.fillInRow.CurrentWordSenLine[1].Visible());
    for (int key : {ui::key::F1, ui::key::F2, ui::key::F4}) w.w.d.PressKey(m, key);
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(m.fillInHints.CurrentWordTextLabel[k].Caption(), "") << k;
}

TEST_F(PracticeWord, ALessonWithoutKeyWordsDisablesEveryKeyWordButton) {
    w.Open({testing::kKeyWordLesson[1], testing::kKeyWordLesson[3]});
    w.Show(1);
    EXPECT_EQ(w.Counter(), "0 / 0");
    for (ui::Button* b :
         {&m.keyWordButtons.Command1, &m.keyWordButtons.Command5, &m.keyWordButtons.Command6,
          &m.wordStudyButtons.VoiceModeCommand[0], &m.wordStudyButtons.VoiceModeCommand[1],
          &m.wordStudyButtons.VoiceModeCommand[2], &m.fillInEntry.Command7[3], &m.fillInEntry.Command7[4]})
        EXPECT_FALSE(b->Enabled()) << b->Path();
    w.w.d.PressKey(m, ui::key::Home);
    w.w.d.PressKey(m, ui::key::PageDown);
    EXPECT_EQ(m.CurrentSentence, 1);
}

TEST_F(PracticeWord, TheHelpBoxExplainsTheThreeKinds) {
    w.w.fx.env.services.boxes.clear();
    m.fillin.WordHelp();
    ASSERT_EQ(w.w.fx.env.services.boxes.size(), 1u);
    const auto& box = w.w.fx.env.services.boxes[0];
    EXPECT_EQ(box.title, "说明");
    EXPECT_EQ(box.prompt.substr(0, box.prompt.find("\r\n")), "“词句联动”和“句子填空”模块中的单词类型：");
    EXPECT_NE(box.prompt.find("\r\n★系统指定：\r\n"), std::string::npos);
}

}  // namespace practice_word_test
}  // namespace fillin
