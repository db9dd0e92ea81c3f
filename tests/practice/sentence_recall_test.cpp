// Sentence recall on a headless window: words uncovered and covered by clicks, the double
// click within and after its 200 ms, the right clicks' hint box and its ordered hints,
// "全显" in its steps, the panel click, the reset, the Chinese line and the first sentence.
#include <gtest/gtest.h>

#include "app/controls/mode_panels.h"
#include "content/content_elements.h"
#include "dictionary/face.h"
#include "fillin/face.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "modes/modes_elements.h"
#include "practice/menu_entries.h"
#include "practice/practice.h"
#include "practice/practice_elements.h"
#include "practice/practice_panel_controls.h"
#include "practice/recall_button_controls.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_row_controls.h"
#include "practice/recall_start_controls.h"
#include "practice/recall_step_controls.h"
#include "practice_window.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"

namespace practice_test {
namespace sentence_recall_test {

// The three sentences serve different tests. The first mixes words with separators, the second is
// where "go on" lands, and the third has no token that begins with a letter, so nothing in it can
// be covered. Changing a token shifts the indices in kWords and kOthers and the hard-coded label
// numbers below.
const std::string kLessonText =
    Lesson({Record({"Tom", " ", "don", "'", "t", " ", "see", " ", "3rd", ","}, "汤姆看不见。", 0.2, 1),
            Record({"I", " ", "see", "."}, "我看见。", 1.2, 2), Record({"2010", "."}, "二零一零。", 2.2, 3)});

// The base constructor opens the lesson, enters the mode and drains the sounds played so far. Each
// test therefore starts on sentence 1 with its words covered, and its first TakeSounds returns
// only what its own clicks played.
struct SentenceRecall : PracticeTest {
    SentenceRecall() : PracticeTest(kLessonText, modes::ModeClick) {}

    // A covered word is painted in one colour, text and background alike, so it keeps its place in
    // the row but cannot be read, and its line is visible. All three conditions must hold.
    bool Covered(int i) const {
        const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
        const ui::Label& l = m.recallRow.ClickWordLabel[i];
        return l.ForeColor() == cover && l.BackColor() == cover && m.recallRow.ClickWordLine[i].Visible();
    }
    // Not the negation of Covered: a label with the right colours but its line still visible fails
    // both. That is why the tests assert the state they expect with EXPECT_TRUE instead of denying
    // the other one.
    bool Shown(int i) const {
        const ui::Label& l = m.recallRow.ClickWordLabel[i];
        return l.ForeColor() == ui::color::Black && l.BackColor() == StudyWindow::kPage &&
               !m.recallRow.ClickWordLine[i].Visible();
    }
    // Tokens 1 Tom, 3 don, 5 t, 7 see are words; 2 4 6 8 9 10 are not.
    static constexpr int kWords[] = {1, 3, 5, 7};
    // Token 9 is "3rd": it holds letters but begins with a digit, so Record writes it without word
    // fields and it stays readable like the space or the comma.
    static constexpr int kOthers[] = {2, 4, 6, 8, 9, 10};
};

TEST_F(SentenceRecall, AFreshSentenceCoversItsWordsOnly) {
    // Label indices are 1-based and run up to this count. The loops here and in later tests rely
    // on ten tokens, so a different count stops the test before the per-label checks.
    ASSERT_EQ(m.presenter.SenWordCount, 10);
    for (int i : kWords) EXPECT_TRUE(Covered(i)) << i;
    for (int i : kOthers) EXPECT_TRUE(Shown(i)) << i;
}

TEST_F(SentenceRecall, ALeftClickTogglesAWordAndTheLastOneShownMarksTheSentenceShown) {
    d.Click(m.recallRow.ClickWordLabel[3]);
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(p.TakeSounds(), (std::vector<std::string>{"MouDown.wav", "MouUp.wav"}));
    // A left click also records which word was clicked, the same index that a right click sets for
    // the hint box.
    EXPECT_EQ(m.fillin.CueWordIndex, 3);
    d.Click(m.recallRow.ClickWordLabel[3]);
    EXPECT_TRUE(Covered(3));
    // Drops the sounds of the second click on "don", so the emptiness check below sees the comma's
    // click alone.
    p.TakeSounds();
    d.Click(m.recallRow.ClickWordLabel[10]);  // the comma
    EXPECT_TRUE(p.TakeSounds().empty()) << "not a word: no sound";
    EXPECT_TRUE(Shown(10));
    // The flag is read before each click, so it must still be false with three of the four words
    // shown and turn true only with the fourth. Word 3 was covered again above, so this loop
    // starts with every word covered.
    for (int i : kWords) {
        EXPECT_FALSE(m.practice.ClickAllShown);
        d.Click(m.recallRow.ClickWordLabel[i]);
    }
    EXPECT_TRUE(m.practice.ClickAllShown);
}

TEST_F(SentenceRecall, ADoubleClickShowsTheSentenceAfterTwoHundredMillisecondsAndCoversItWhenShown) {
    // The double click works in two stages: its releases toggle the word twice, a net change of
    // nothing, and a timer then acts on the whole sentence. What the tick does depends on whether
    // every word is shown when the double click ends.
    d.DblClick(m.recallRow.ClickWordLabel[7]);
    EXPECT_TRUE(Covered(7)) << "the two releases toggle it back";
    // 199 ms and then 1 ms pin the delay from both sides: nothing has changed just before 200 ms,
    // and the sentence is shown at 200.
    d.Advance(199);
    EXPECT_TRUE(Covered(1));
    d.Advance(1);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Shown(i)) << i;
    EXPECT_FALSE(m.practice.ClickAllShown) << "left as it was";
    // On the fully shown sentence the second release leaves every word shown: the tick covers them.
    d.DblClick(m.recallRow.ClickWordLabel[1]);
    // The tick above showed the words without setting the flag. Here the first release covers
    // "Tom" and the second shows it again, which completes the sentence and sets the flag, so the
    // coming tick covers instead of shows.
    EXPECT_TRUE(m.practice.ClickAllShown);
    d.Advance(200);
    for (int i : kWords) EXPECT_TRUE(Covered(i)) << i;
    for (int i : kOthers) EXPECT_TRUE(Shown(i)) << i;
}

TEST_F(SentenceRecall, ARightClickWithinTheDoubleClicksTimeCancelsIt) {
    d.DblClick(m.recallRow.ClickWordLabel[7]);
    d.Advance(100);
    // As a first right click this only opens the hint box and uncovers nothing, so any word found
    // shown afterwards could only come from the timer.
    d.Click(m.recallRow.ClickWordLabel[1], ui::button::Right);
    // Goes far past the 200 ms, to 600 ms after the double click, so a timer that was merely
    // restarted by the right click would have fired too.
    d.Advance(500);
    EXPECT_TRUE(Covered(7));
    EXPECT_TRUE(Covered(3));
}

TEST_F(SentenceRecall, TheFirstRightClickOpensTheHintBoxUnderTheWord) {
    d.Click(m.recallRow.ClickWordLabel[7], ui::button::Right);
    const ui::PictureBox& box = m.hintBoxFrame.WordCuePicture;
    EXPECT_TRUE(box.Visible());
    EXPECT_DOUBLE_EQ(box.Width(), 1860 * m.DpiRatio);
    const ui::Label& word = m.recallRow.ClickWordLabel[7];
    EXPECT_DOUBLE_EQ(box.Top(), word.Top() + word.Height() + 1700 * m.DpiRatio);
    // The label's Left is relative to its panel, so the panel's Left is added to reach form
    // coordinates. The second value is the furthest right the box may start and still keep 180
    // units from the form's edge: at a DpiRatio of 1 that is the form's width less 2040 (1860 for
    // the box and 180 for the margin).
    EXPECT_DOUBLE_EQ(box.Left(), std::min(m.modePanels.BackModePicture.Left() + word.Left(),
                                          m.Width() - box.Width() - 180 * m.DpiRatio));
    // The word is remembered by its token index written as text, not by its spelling, so a word
    // that occurs twice in a sentence is still told apart.
    EXPECT_EQ(m.presenter.LastCueWord, "7");
    EXPECT_TRUE(Covered(7)) << "no hint yet";
    d.Click(m.recallRow.ClickWordLabel[1]);  // a left click closes the box
    EXPECT_FALSE(box.Visible());
}

// The five value rows, meaning to word.
std::vector<std::string> HintRows(const app::MainForm& m) {
    // The rows stand in the fixed order F1 to F5: meaning, first letter, read again,
    // pronunciation, word. The hint order changes when a row is filled, not where it stands.
    return {m.hintBox.CueChineseLabel.Caption(), m.hintBox.CueFristLabel.Caption(), m.hintBox.WordReadLabel.Caption(),
            m.hintBox.CuePronLabel.Caption(), m.hintBox.CueWordTextLabel.Caption()};
}

// One word takes seven right clicks for a full round: the first opens the box with placeholders,
// the next five fill one row each, and the seventh uncovers the word and closes the box.
TEST_F(SentenceRecall, EachFurtherRightClickGivesTheNextHintInTheOrderAndTheLastUncoversTheWord) {
    using Rows = std::vector<std::string>;
    const Rows placeholders = {"(F1)", "(F2)", "(F3)", "(F4)", "(F5)"};
    const struct {
        int order;
        // Each entry is the whole box after that many hints, so a row that was filled must stay
        // filled. Order 1 fills rows 1, 2, 3, 4, 5; order 2 fills rows 3, 2, 4, 1, 5, with the
        // word itself last in both.
        std::vector<Rows> steps;
    } cases[] = {
        {1,
         {{"看见", "(F2)", "(F3)", "(F4)", "(F5)"},
          {"看见", "s", "(F3)", "(F4)", "(F5)"},
          {"看见", "s", "复读", "(F4)", "(F5)"},
          {"看见", "s", "复读", "siː", "(F5)"},
          {"看见", "s", "复读", "siː", "see"}}},
        {2,
         {{"(F1)", "(F2)", "复读", "(F4)", "(F5)"},
          {"(F1)", "s", "复读", "(F4)", "(F5)"},
          {"(F1)", "s", "复读", "siː", "(F5)"},
          {"看见", "s", "复读", "siː", "(F5)"},
          {"看见", "s", "复读", "siː", "see"}}},
    };
    // The file has to be written before LoadWordData, since the meaning and pronunciation expected
    // in the rows come from these entries.
    p.w.fx.WriteDocument("\\SETTING\\lib.dll", "$see[siː]看见$tom[tɒm]汤姆");
    m.dictionary.LoadWordData();
    ui::Label& see = m.recallRow.ClickWordLabel[7];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        m.menus.CueOrderMode = c.order;
        m.fillin.WriteCueOrder();
        // The first pass ends with the box open again on "see". Presenting the sentence anew
        // clears that, so the second pass also begins with a covered word and its first right
        // click gives placeholders.
        m.presenter.ShowCurrentSen();
        d.Click(see, ui::button::Right);
        EXPECT_EQ(HintRows(m), placeholders) << "the first right click shows no hint";
        for (const Rows& rows : c.steps) {
            d.Click(see, ui::button::Right);
            EXPECT_EQ(HintRows(m), rows);
            EXPECT_TRUE(m.hintBoxFrame.WordCuePicture.Visible());
            EXPECT_DOUBLE_EQ(m.hintBoxFrame.WordCuePicture.Top(), see.Top() + see.Height() + 1700 * m.DpiRatio);
            EXPECT_TRUE(Covered(7)) << "a hint leaves the word covered";
        }
        d.Click(see, ui::button::Right);
        EXPECT_TRUE(Shown(7)) << "the right click after the fifth hint uncovers the word";
        EXPECT_FALSE(m.hintBoxFrame.WordCuePicture.Visible());
        // Unless the step returns to 0, the next right click would carry on from the finished
        // round instead of opening with placeholders.
        EXPECT_EQ(m.presenter.CueStep, 0);
        EXPECT_TRUE(Covered(1)) << "the other words stay covered";
        d.Click(see, ui::button::Right);
        EXPECT_TRUE(m.hintBoxFrame.WordCuePicture.Visible());
        EXPECT_EQ(HintRows(m), placeholders) << "a closed box opens afresh";
    }
}

TEST_F(SentenceRecall, ARightClickOnAnotherWordRestartsWithItsPlaceholdersUnderIt) {
    p.w.fx.WriteDocument("\\SETTING\\lib.dll", "$see[siː]看见$tom[tɒm]汤姆");
    m.dictionary.LoadWordData();
    m.menus.CueOrderMode = 1;
    m.fillin.WriteCueOrder();
    d.Click(m.recallRow.ClickWordLabel[7], ui::button::Right);
    d.Click(m.recallRow.ClickWordLabel[7], ui::button::Right);
    d.Click(m.recallRow.ClickWordLabel[7], ui::button::Right);
    // Three right clicks on "see" opened the box and gave two hints. Asserting the second one
    // proves there is progress to lose before the other word is clicked.
    ASSERT_EQ(m.hintBox.CueFristLabel.Caption(), "s");
    ui::Label& tom = m.recallRow.ClickWordLabel[1];
    d.Click(tom, ui::button::Right);
    EXPECT_EQ(HintRows(m), (std::vector<std::string>{"(F1)", "(F2)", "(F3)", "(F4)", "(F5)"}));
    EXPECT_DOUBLE_EQ(m.hintBoxFrame.WordCuePicture.Left(),
                     std::min(m.modePanels.BackModePicture.Left() + tom.Left(),
                              m.Width() - m.hintBoxFrame.WordCuePicture.Width() - 180 * m.DpiRatio));
    EXPECT_EQ(m.fillin.CueWordIndex, 1);
    d.Click(tom, ui::button::Right);
    d.Click(tom, ui::button::Right);
    // The opening click on "Tom" gave placeholders, so these two clicks are its hints one and two.
    // Had the count carried over from "see", more rows would be filled.
    EXPECT_EQ(HintRows(m), (std::vector<std::string>{"汤姆", "t", "(F3)", "(F4)", "(F5)"}))
        << "Tom's hints from its first step, the letters of its dictionary form";
    EXPECT_TRUE(Covered(7)) << "see was left covered";
}

TEST_F(SentenceRecall, BackAtTheFirstSentenceShowsTheNoticeForOneSecondAndStays) {
    ASSERT_EQ(m.CurrentSentence, 1);
    ui::Button& back = m.recallButtons.ClickWordModeCommand[1];
    ASSERT_TRUE(back.Visible());
    EXPECT_EQ(back.Caption(), "上一句");
    d.Click(back);
    EXPECT_TRUE(m.modesElements.FirstSenNotice().Visible());
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_TRUE(Covered(1)) << "the sentence is not presented again";
    // 999 ms and then 1 ms fix the notice's life at exactly one second on the window's test clock.
    d.Advance(999);
    EXPECT_TRUE(m.modesElements.FirstSenNotice().Visible());
    d.Advance(1);
    EXPECT_FALSE(m.modesElements.FirstSenNotice().Visible());
    InsideOf(m.practice).WordBackCommand_Click();  // its hidden twin, with "上一句" of the sentence panel disabled
    EXPECT_EQ(m.CurrentSentence, 1);
    // The notice had already timed out, so finding it hidden shows that this handler, unlike the
    // visible button, does not raise it at the first sentence.
    EXPECT_FALSE(m.modesElements.FirstSenNotice().Visible());
}

TEST_F(SentenceRecall, ShowAllRevealsTheWordsThenTheChineseThenGoesOn) {
    // The check is read when a sentence is presented, so it is set before ShowCurrentSen to have
    // the Chinese start hidden. With the line already visible there would be no separate second
    // step to observe.
    m.presenter.ClickChineseCheck = 0;
    m.presenter.ShowCurrentSen();
    ASSERT_FALSE(m.recallChinese.ClickWordChineseLabel.Visible());
    ui::Button& all = m.recallButtons.ClickWordModeCommand[2];
    EXPECT_EQ(all.Caption(), "全显");
    d.Click(all);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Shown(i)) << i;
    EXPECT_FALSE(m.recallChinese.ClickWordChineseLabel.Visible());
    d.Click(all);
    EXPECT_TRUE(m.recallChinese.ClickWordChineseLabel.Visible());
    EXPECT_FALSE(m.practiceElements.ClickChineseCoverLabel().Visible());
    EXPECT_EQ(m.CurrentSentence, 1);
    d.Click(all);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_TRUE(Covered(1)) << "the next sentence starts covered";
}

TEST_F(SentenceRecall, ASentenceWithoutWordsShowsItsChineseAtTheFirstPress) {
    m.presenter.ClickChineseCheck = 0;
    // Sentence 3 is "2010.", which has no word to reveal. The first press therefore goes straight
    // to the Chinese and the second goes on, from the last sentence back to 1.
    m.CurrentSentence = 3;
    m.presenter.ShowCurrentSen();
    d.Click(m.recallButtons.ClickWordModeCommand[2]);
    EXPECT_TRUE(m.recallChinese.ClickWordChineseLabel.Visible());
    d.Click(m.recallButtons.ClickWordModeCommand[2]);
    EXPECT_EQ(m.CurrentSentence, 1) << "the last sentence goes on by the lesson-end action";
}

TEST_F(SentenceRecall, APanelClickClosesAnOpenBoxOnlyAndGoesOnOnceEveryWordShows) {
    d.Click(m.recallRow.ClickWordLabel[1], ui::button::Right);
    // Sets up both conditions at once, an open box and a fully shown sentence, so the panel click
    // has to choose. Closing the box comes first, and only the next click moves on.
    InsideOf(m.practice).ClickWordModeCommand_Click(2);  // every word shown, the box left open
    d.Click(m.modePanels.ClickWordModePicture);
    EXPECT_FALSE(m.hintBoxFrame.WordCuePicture.Visible());
    EXPECT_EQ(m.CurrentSentence, 1) << "a click with the box open only closes it";
    d.Click(m.modePanels.ClickWordModePicture);
    EXPECT_EQ(m.CurrentSentence, 2) << "with every word shown it goes on, the Chinese covered or not";
}

TEST_F(SentenceRecall, ResetCoversTheWordsAndTheChineseByItsCheck) {
    for (int check : {1, 0}) {
        // The check changes without the sentence being presented again, so the reset itself must
        // apply it: with 1 the Chinese line stays visible, with 0 it is hidden.
        m.presenter.ClickChineseCheck = check;
        d.Click(m.recallButtons.ClickWordModeCommand[2]);
        m.practiceElements.ClickChineseCoverLabel().RaiseClick();  // the Chinese revealed by a click
        // Makes sure the line is visible before the reset; otherwise the hidden result expected
        // for check 0 would prove nothing.
        ASSERT_TRUE(m.recallChinese.ClickWordChineseLabel.Visible());
        d.Click(m.practicePanel.WordRestCommand);
        for (int i : kWords) EXPECT_TRUE(Covered(i)) << i;
        EXPECT_EQ(m.recallChinese.ClickWordChineseLabel.Visible(), check == 1) << check;
        EXPECT_TRUE(m.presenter.LastCueWord.empty());
    }
}

TEST_F(SentenceRecall, TheChineseMenuItemSwitchesTheLineAndItsCaption) {
    m.presenter.ClickChineseCheck = 1;
    m.form2.practice.ClickSetChinese.RaiseClick();
    EXPECT_EQ(m.presenter.ClickChineseCheck, 0);
    // The caption names what the next click will do, so it reads "show" while the line is hidden
    // and "hide" while it is visible.
    EXPECT_EQ(m.form2.practice.ClickSetChinese.Caption(), "显示中文");
    EXPECT_FALSE(m.recallChinese.ClickWordChineseLabel.Visible());
    EXPECT_TRUE(m.practiceElements.ClickChineseCoverLabel().Visible());
    d.Click(m.practiceElements.ClickChineseCoverLabel());
    EXPECT_TRUE(m.recallChinese.ClickWordChineseLabel.Visible());
    // The cover and the line swap places by clicks. This one leaves the line hidden again, so its
    // return below is the menu item's doing.
    d.Click(m.recallChinese.ClickWordChineseLabel);
    EXPECT_FALSE(m.recallChinese.ClickWordChineseLabel.Visible());
    m.form2.practice.ClickSetChinese.RaiseClick();
    EXPECT_EQ(m.form2.practice.ClickSetChinese.Caption(), "隐藏中文");
    EXPECT_TRUE(m.recallChinese.ClickWordChineseLabel.Visible());
}

TEST_F(SentenceRecall, TheButtonRowAndItsNavigation) {
    struct Place {
        ui::Button* button;
        // Five slots stand 1275 units apart, from 15 to 5115, before scaling by DpiRatio. The
        // first two slots each hold two buttons that take turns: the back button differs between
        // the first sentence and later ones, and the last sentence offers WordBegainCommand in the
        // second slot.
        double left;
    } row[] = {{&m.recallSteps.WordBackCommand, 15},
               {&m.recallButtons.ClickWordModeCommand[1], 15},
               {&m.recallSteps.WordNextCommand, 1290},
               {&m.recallStart.WordBegainCommand, 1290},
               {&m.recallButtons.ClickWordModeCommand[0], 2565},
               {&m.recallButtons.ClickWordModeCommand[2], 3840},
               {&m.practicePanel.WordRestCommand, 5115}};
    for (const Place& b : row) {
        // Left is measured from the container, so the positions mean the same place only if the
        // buttons all sit in this one panel.
        EXPECT_EQ(b.button->Container(), &m.modePanels.ClickWordModePicture) << b.button->Path();
        EXPECT_DOUBLE_EQ(b.button->Left(), b.left * m.DpiRatio) << b.button->Path();
    }
    EXPECT_TRUE(m.recallButtons.ClickWordModeCommand[1].Visible());
    EXPECT_FALSE(m.recallSteps.WordBackCommand.Visible());
    d.Click(m.recallSteps.WordNextCommand);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_TRUE(m.recallSteps.WordBackCommand.Visible());
    d.Click(m.recallSteps.WordBackCommand);
    EXPECT_EQ(m.CurrentSentence, 1);
}

TEST_F(SentenceRecall, HoveringTheLessonEndButtonShowsItsTipUntilTheTimerHidesIt) {
    // The button is visible here because this is the last sentence, so the test must present
    // sentence 3 before it can hover.
    m.CurrentSentence = 3;
    m.presenter.ShowCurrentSen();
    ASSERT_TRUE(m.recallStart.WordBegainCommand.Visible());
    d.MouseMove(m.recallStart.WordBegainCommand);
    EXPECT_TRUE(m.contentElements.BackToFirstTip().Visible());
    d.MouseMove(m.modePanels.ClickWordModePicture);
    EXPECT_TRUE(m.contentElements.BackToFirstTip().Visible()) << "kept while the tip timer runs";
    // Leaving the button does not hide the tip; the timer does. 1500 ms is only a time by which it
    // must be gone, not its exact life.
    d.Advance(1500);
    EXPECT_FALSE(m.contentElements.BackToFirstTip().Visible());
}

}  // namespace sentence_recall_test
}  // namespace practice_test
