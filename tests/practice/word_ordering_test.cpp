// Word ordering on a headless window: the sorted choices and their rows, right and wrong
// clicks, completion with its accuracy, the click on to the next sentence, start over and
// a change of sort order.
#include <gtest/gtest.h>

#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "dictionary/word_panel_controls.h"
#include "menus/form2.h"
#include "practice/menu_entries.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_row_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/ordering_tip_controls.h"
#include "practice/practice.h"
#include "practice/practice_elements.h"
#include "practice/practice_panel_controls.h"
#include "practice_window.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/sentence_chinese_controls.h"

namespace practice_test {
namespace word_ordering_test {

// Plays word ordering on a headless window: the words of a sentence are offered as sorted choices
// and have to be clicked in sentence order to fill the slots. Showing a sentence builds slots and
// choices together; a click is then judged against the slot at OrderNextWord, and the last right
// one brings up the banner with the accuracy. Slots are numbered over all tokens, spaces and full
// stop included, while choices are numbered over the words alone, so the two indices must not be
// mixed. The three sentences supply a repeated word, a pair differing only in its capital, and no
// words at all.
const std::string kLessonText =
    Lesson({Record({"the", " ", "cat", " ", "saw", " ", "the", " ", "dog", "."}, "猫看见了狗。", 0.2, 1),
            Record({"The", " ", "boy", " ", "and", " ", "the", " ", "TV", "!"}, "男孩和电视！", 1.2, 2),
            Record({"2010", "."}, "二零一零。", 2.2, 3)});

struct WordOrdering : PracticeTest {
    WordOrdering() : PracticeTest(kLessonText, modes::ModeOrder) {}

    // Captions are listed for every choice up to BlankCount, used ones included, so the result
    // describes the arrangement and not what is still open. Element 0 is left out, as the choices
    // count from 1.
    std::vector<std::string> Choices() const {
        std::vector<std::string> out;
        for (int k = 1; k <= m.presenter.BlankCount; ++k) out.push_back(m.orderingChoices.ShowClickLabel[k].Caption());
        return out;
    }
    // The visible choice with this text that comes first.
    ui::Label& Choice(const std::string& text) const {
        // Hidden choices are passed over, which matters for repeated words: once the first "the"
        // has been used, the same call returns the second. If no choice fits, the exception fails
        // the test by name instead of handing back an unrelated label.
        for (int k = 1; k <= m.presenter.BlankCount; ++k)
            if (m.orderingChoices.ShowClickLabel[k].Visible() && m.orderingChoices.ShowClickLabel[k].Caption() == text)
                return m.orderingChoices.ShowClickLabel[k];
        throw std::runtime_error("no choice " + text);
    }
    // Raises the menu item directly, without opening a popup; item 0 sorts by alphabet and item 1
    // by length.
    void SortBy(int item) { m.form2.practice.WordOrderTab[item].RaiseClick(); }
};

TEST_F(WordOrdering, ChoicesAreSortedStablyAndLaidOutInRowsUnderTheSlots) {
    SortBy(0);
    EXPECT_EQ(Choices(), (std::vector<std::string>{"cat", "dog", "saw", "the", "the"}));
    const ui::Label& first = m.orderingChoices.ShowClickLabel[1];
    EXPECT_DOUBLE_EQ(first.Left(), m.orderingSlots.OrderLabel[1].Left());
    EXPECT_DOUBLE_EQ(first.Top(), m.orderingChoices.ShowClickLabel[0].Top());
    // Each choice is placed from its left neighbour: the neighbour's left edge plus its width plus
    // a gap of 180 times DpiRatio. A wrong width therefore shifts everything after it.
    for (int k = 2; k <= 5; ++k) {
        const ui::Label& prev = m.orderingChoices.ShowClickLabel[k - 1];
        EXPECT_DOUBLE_EQ(m.orderingChoices.ShowClickLabel[k].Left(), prev.Left() + prev.Width() + 180 * m.DpiRatio)
            << k;
        EXPECT_DOUBLE_EQ(m.orderingChoices.ShowClickLabel[k].Top(), prev.Top()) << k;
        EXPECT_EQ(m.orderingChoices.ShowClickLabel[k].Font().Size, m.wordRows.SenWordLabel[1].Font().Size);
        EXPECT_TRUE(m.orderingChoices.ShowClickLabel[k].Visible());
    }
    // All five words have three letters, so their keys are equal and only a stable sort leaves the
    // arrangement as it was.
    SortBy(1);  // by length, from the present arrangement
    EXPECT_EQ(Choices(), (std::vector<std::string>{"cat", "dog", "saw", "the", "the"}));
    EXPECT_TRUE(m.form2.practice.WordOrderTab[1].Checked());
    EXPECT_FALSE(m.form2.practice.WordOrderTab[0].Checked());
    // The second sentence: "The" and "the" have equal keys and keep their order.
    SortBy(0);
    // Setting the number alone changes nothing on screen; ShowCurrentSen has to follow to build
    // the slots and choices of the new sentence. Case is ignored when sorting, hence "The" and
    // "the" together, with "TV" after them because h comes before v.
    m.CurrentSentence = 2;
    m.presenter.ShowCurrentSen();
    EXPECT_EQ(Choices(), (std::vector<std::string>{"and", "boy", "The", "the", "TV"}));
}

TEST_F(WordOrdering, AWideChoicePastTheMarginStartsANewRowAndOnlyAWordBreaksARow) {
    // A narrow panel: every later choice passes the margin.
    m.modePanels.OrderModePicture.SetWidth(m.orderingSlots.OrderLabel[1].Left() + 1200);
    // The width was changed directly, so the layout is asked for again by hand.
    m.practice.ShowClickSet();
    const ui::Label& first = m.orderingChoices.ShowClickLabel[1];
    for (int k = 2; k <= m.presenter.BlankCount; ++k) {
        const ui::Label& prev = m.orderingChoices.ShowClickLabel[k - 1];
        const ui::Label& c = m.orderingChoices.ShowClickLabel[k];
        // A choice standing at the left edge of the first one has begun a new row, 60 times
        // DpiRatio below the previous label. Any other must share its neighbour's row and end
        // before the right margin of 300 times DpiRatio.
        if (c.Left() == first.Left()) {
            EXPECT_DOUBLE_EQ(c.Top(), prev.Top() + prev.Height() + 60 * m.DpiRatio) << k;
        } else {
            EXPECT_DOUBLE_EQ(c.Top(), prev.Top()) << k;
            EXPECT_LE(c.Left() + c.Width(), m.modePanels.OrderModePicture.Width() - 300 * m.DpiRatio) << k;
        }
    }
    // Makes sure that at least one row break took place, since the loop alone would also accept a
    // single row.
    EXPECT_GT(m.orderingChoices.ShowClickLabel[m.presenter.BlankCount].Top(), first.Top());
}

// A five-word sentence finished with two wrong clicks shows 60 %.
TEST_F(WordOrdering, RightChoicesFillTheSlotsInOrderAndTheBannerShowsTheAccuracy) {
    ASSERT_EQ(m.practice.OrderNextWord, 1);
    d.Click(Choice("dog"));
    EXPECT_EQ(m.practice.OrderWrongCount, 1);
    EXPECT_EQ(p.TakeSounds(), std::vector<std::string>{"wrong.wav"});
    EXPECT_TRUE(Choice("dog").Visible()) << "a wrong choice stays";
    // The reference is kept because the click hides this label, after which Choice("the") would
    // find the second one.
    ui::Label& firstThe = Choice("the");
    d.Click(firstThe);
    EXPECT_FALSE(firstThe.Visible());
    EXPECT_TRUE(m.orderingSlots.OrderLabel[1].Visible());
    EXPECT_FALSE(m.orderingSlots.OrderLine[1].Visible());
    // Slot 2 is the space after "the", so the next word to fill is slot 3. Here the word slots are
    // 1, 3, 5, 7 and 9.
    EXPECT_EQ(m.practice.OrderNextWord, 3);
    EXPECT_EQ(p.TakeSounds(), std::vector<std::string>{"WordRight.wav"});
    for (const char* w : {"cat", "saw"}) d.Click(Choice(w));
    // "dog" is a word of the sentence but belongs in slot 9 while slot 7 is next, so it counts as
    // a mistake: order is judged, not mere membership.
    d.Click(Choice("dog"));  // wrong while "the" is next
    EXPECT_EQ(m.practice.OrderWrongCount, 2);
    EXPECT_FALSE(m.orderingTip.OrderRightTip.Visible());
    d.Click(Choice("the"));
    d.Click(Choice("dog"));
    EXPECT_TRUE(m.orderingTip.OrderRightTip.Visible());
    // Each wrong click costs one word: with five words and two mistakes this is (5 - 2) / 5 = 60
    // %. Counting right clicks among all seven would give about 71 % instead.
    EXPECT_EQ(m.practicePanel.OrderRightTipLabel.Caption(), "本句排序完成，正确率：60%");
    EXPECT_DOUBLE_EQ(m.orderingTip.OrderRightTip.Width(),
                     m.practicePanel.OrderRightTipLabel.Width() + 260 * m.DpiRatio);
    EXPECT_DOUBLE_EQ(
        m.orderingTip.OrderRightTip.Top(),
        m.sentenceChinese.SenChineseLabel.Top() + m.sentenceChinese.SenChineseLabel.Height() + 138 * m.DpiRatio);
    // On completion the Chinese line moves up to the height of SenChineseLabel; while the exercise
    // is open it stands below the last choice.
    EXPECT_DOUBLE_EQ(m.practiceElements.OrderChineseLabel().Top(), m.sentenceChinese.SenChineseLabel.Top());
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) EXPECT_TRUE(m.orderingSlots.OrderLabel[i].Visible()) << i;

    // A release on the panel goes on to the next sentence; with the word panel open it only closes it.
    m.wordPanel.WordPicture.SetVisible(true);
    d.MouseUp(m.modePanels.OrderModePicture);
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible());
    d.MouseUp(m.modePanels.OrderModePicture);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_FALSE(m.orderingTip.OrderRightTip.Visible());
    // The mistakes belong to one sentence only, so moving on has to clear them or the next
    // accuracy would start too low.
    EXPECT_EQ(m.practice.OrderWrongCount, 0);
}

TEST_F(WordOrdering, TheCapitalisedSlotTakesOnlyItsOwnChoice) {
    m.CurrentSentence = 2;
    m.presenter.ShowCurrentSen();
    p.TakeSounds();
    d.Click(Choice("the"));
    // Matching is exact although sorting ignores case: the two labels stand side by side, yet only
    // the capitalised one fits slot 1.
    EXPECT_EQ(m.practice.OrderWrongCount, 1) << "\"the\" is wrong while \"The\" is next";
    d.Click(Choice("The"));
    EXPECT_EQ(m.practice.OrderNextWord, 3);
}

TEST_F(WordOrdering, StartOverEmptiesTheSlotsAndKeepsTheChoicesWhereTheyWere) {
    std::vector<double> lefts;
    for (int k = 1; k <= 5; ++k) lefts.push_back(m.orderingChoices.ShowClickLabel[k].Left());
    const auto order = Choices();
    // One wrong and one right click, so that starting over has a mistake to clear, a hidden choice
    // to bring back and a filled slot to empty.
    d.Click(Choice("saw"));
    d.Click(Choice("the"));
    d.Click(m.orderingRow.OrderModeCommand[4]);
    EXPECT_EQ(Choices(), order);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(m.orderingChoices.ShowClickLabel[k].Visible()) << k;
        // The saved positions count from 0 and the choices from 1, hence k - 1. Starting over must
        // not sort or lay out the words differently, or the learner would lose track of them.
        EXPECT_DOUBLE_EQ(m.orderingChoices.ShowClickLabel[k].Left(), lefts[std::size_t(k - 1)]) << k;
        EXPECT_EQ(m.orderingChoices.ShowClickLabel[k].BackColor(), StudyWindow::kPage) << k;
    }
    EXPECT_EQ(m.practice.OrderNextWord, 1);
    EXPECT_EQ(m.practice.OrderWrongCount, 0);
    EXPECT_FALSE(m.orderingSlots.OrderLabel[1].Visible());
    // An open slot is shown by its line and a filled one by its label, so the two always have to
    // be switched together here.
    EXPECT_TRUE(m.orderingSlots.OrderLine[1].Visible());
    EXPECT_TRUE(m.orderingSlots.OrderLabel[2].Visible()) << "separators stay";
    const ui::Label& last = m.orderingChoices.ShowClickLabel[5];
    EXPECT_DOUBLE_EQ(m.practiceElements.OrderChineseLabel().Top(), last.Top() + last.Height() + 150 * m.DpiRatio);
}

TEST_F(WordOrdering, APressedChoiceMovesFifteenTwipsAndTheHoverHighlightFollowsThePointer) {
    ui::Label& c = m.orderingChoices.ShowClickLabel[2];
    const double left = c.Left(), top = c.Top();
    // The right button is used so that the release looks the word up instead of judging it, which
    // leaves the choice in place to check that it returns to where it was.
    d.MouseDown(c, ui::button::Right);
    EXPECT_DOUBLE_EQ(c.Left(), left + 15);
    EXPECT_DOUBLE_EQ(c.Top(), top + 15);
    d.MouseUp(c, ui::button::Right);
    EXPECT_DOUBLE_EQ(c.Left(), left);
    EXPECT_DOUBLE_EQ(c.Top(), top);
    EXPECT_EQ(m.practice.OrderWrongCount, 0) << "a right-button release counts nothing";
    EXPECT_TRUE(m.wordPanel.WordPicture.Visible()) << "it looks the word up";
    // The highlight borrows the colour that covers the English cells in translation practice, so
    // it is read from that label instead of being written out here.
    const long hover = m.presenterElements.EnglishCoverColorLabel().BackColor();
    d.MouseMove(m.orderingChoices.ShowClickLabel[3]);
    EXPECT_EQ(m.orderingChoices.ShowClickLabel[3].BackColor(), hover);
    d.MouseMove(m.orderingChoices.ShowClickLabel[4]);
    EXPECT_EQ(m.orderingChoices.ShowClickLabel[3].BackColor(), StudyWindow::kPage);
    EXPECT_EQ(m.orderingChoices.ShowClickLabel[4].BackColor(), hover);
    d.MouseMove(m.modePanels.OrderModePicture);
    EXPECT_EQ(m.orderingChoices.ShowClickLabel[4].BackColor(), StudyWindow::kPage);
    // Leaving for the panel removes the highlight but not the index. OrderHoverIndex tells which
    // choice was hovered last, not that one is highlighted now.
    EXPECT_EQ(m.practice.OrderHoverIndex, 4);
}

TEST_F(WordOrdering, ASentenceWithoutWordsHasNoSlotNoChoiceAndNoBanner) {
    m.CurrentSentence = 3;
    m.presenter.ShowCurrentSen();
    // The only tokens are a number and a full stop, and neither counts as a word. With nothing
    // left to place the sentence could pass for finished, so the banner is checked after showing,
    // starting over and sorting.
    EXPECT_EQ(m.presenter.BlankCount, 0);
    EXPECT_FALSE(m.orderingTip.OrderRightTip.Visible());
    d.Click(m.orderingRow.OrderModeCommand[4]);
    SortBy(1);
    EXPECT_FALSE(m.orderingTip.OrderRightTip.Visible());
    d.MouseUp(m.modePanels.OrderModePicture);
    EXPECT_EQ(m.CurrentSentence, 3);
}

TEST_F(WordOrdering, TheButtonsAndTheRightPressOnThePlayButton) {
    p.ExpectSpeedMenuOnTheDefaultEngineOnly([&] { d.MouseDown(m.orderingRow.OrderModeCommand[3], ui::button::Right); });
    d.Click(m.orderingRow.OrderModeCommand[2]);
    EXPECT_EQ(m.CurrentSentence, 2);
    d.Click(m.orderingRow.OrderModeCommand[1]);
    EXPECT_EQ(m.CurrentSentence, 1);
    // On the first sentence the button that goes back is hidden and element 5 is shown.
    EXPECT_TRUE(m.orderingRow.OrderModeCommand[5].Visible());
    EXPECT_FALSE(m.orderingRow.OrderModeCommand[1].Visible());
}

TEST_F(WordOrdering, TheChineseMenuItemSwitchesTheLineAndItsCaption) {
    // Set directly to give a known start, as the item switches between the two states. Its caption
    // names what the next click will do, so it offers to show the Chinese while the line is
    // hidden.
    m.presenter.OrderChineseCheck = 1;
    m.form2.practice.OrderSetChinese.RaiseClick();
    EXPECT_EQ(m.presenter.OrderChineseCheck, 0);
    EXPECT_EQ(m.form2.practice.OrderSetChinese.Caption(), "显示中文");
    EXPECT_FALSE(m.practiceElements.OrderChineseLabel().Visible());
    EXPECT_TRUE(m.practiceElements.OrderChineseCoverLabel().Visible());
    m.form2.practice.OrderSetChinese.RaiseClick();
    EXPECT_EQ(m.presenter.OrderChineseCheck, 1);
    EXPECT_EQ(m.form2.practice.OrderSetChinese.Caption(), "隐藏中文");
    EXPECT_TRUE(m.practiceElements.OrderChineseLabel().Visible());
}

// A 36-word sentence in a larger font: the slots, the choices and the Chinese line all stand inside the
// panel's frame, the Chinese under the last choice.
TEST(WordOrderingLongSentence, TheChineseLineStaysInsideTheFrameUnderTheChoices) {
    const std::vector<std::string> words = {
        "When", "we",    "finally", "arrived", "at",    "the",     "small", "station", "near",
        "the",  "old",   "harbour", "after",   "a",     "very",    "long",  "journey", "through",
        "the",  "green", "hills",   "we",      "found", "that",    "the",   "last",    "train",
        "to",   "the",   "big",     "city",    "had",   "already", "left",  "without", "us"};
    std::vector<std::string> tokens;
    // Puts a space between words but not before the first, giving 36 words, 35 spaces and the full
    // stop added afterwards: 72 tokens, of which only the 36 words become choices.
    for (const std::string& w : words) {
        if (!tokens.empty()) tokens.push_back(" ");
        tokens.push_back(w);
    }
    tokens.push_back(".");
    PracticeWindow p{2};
    // Set on element 0 before the lesson is opened and the mode entered, so that the sentence is
    // laid out with the large font from the start.
    p.m.wordRows.SenWordLabel[0].SetFontSize(21);  // a learner's larger sentence font
    p.w.OpenLessonText(Lesson({Record(
        tokens, "当我们经过穿越群山的漫长旅程终于到达老港口附近的小车站时，我们发现开往城里的最后一班火车已经开走了。",
        0.2, 4)}));
    p.Enter(modes::ModeOrder);
    app::MainForm& m = p.m;
    const ui::Shape& frame = m.tabs.ModeShape[10];
    // The frame's edges can be compared with the labels only if they are measured in the same
    // panel, so this is settled before any position is used.
    ASSERT_EQ(frame.Container(), &m.modePanels.OrderModePicture);
    const double frameBottom = frame.Top() + frame.Height(), frameRight = frame.Left() + frame.Width();
    const ui::Label& chinese = m.practiceElements.OrderChineseLabel();
    const ui::Label& last = m.orderingChoices.ShowClickLabel[m.presenter.BlankCount];
    ASSERT_EQ(m.presenter.BlankCount, 36);
    EXPECT_DOUBLE_EQ(chinese.Top(), last.Top() + last.Height() + 150 * m.DpiRatio);
    EXPECT_LT(last.Font().Size, 21) << "the choices are set smaller to make room";
    EXPECT_LE(chinese.Top() + chinese.Height(), frameBottom);
    EXPECT_LE(chinese.Left() + chinese.Width(), frameRight);
    // Every choice must end above the Chinese line, and that line was just shown to end inside the
    // frame, so together these checks keep the choices within the bottom edge as well.
    for (int k = 1; k <= 36; ++k) {
        const ui::Label& c = m.orderingChoices.ShowClickLabel[k];
        EXPECT_LE(c.Left() + c.Width(), frameRight) << k;
        EXPECT_LE(c.Top() + c.Height(), chinese.Top()) << k;
    }
}

}  // namespace word_ordering_test
}  // namespace practice_test
