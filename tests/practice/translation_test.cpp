// Translation practice on a headless window: the point modes' covers, each cell's press,
// release and hover, the speaker, the reset and the settings popup.
#include <gtest/gtest.h>

#include "app/controls/lesson_texts.h"
#include "app/controls/window_layout.h"
#include "dictionary/word_panel_controls.h"
#include "layout/layout_elements.h"
#include "menus/form2.h"
#include "practice/menu_entries.h"
#include "practice/practice.h"
#include "practice/translation_key_sink_controls.h"
#include "practice/translation_page_controls.h"
#include "practice/translation_reset_controls.h"
#include "practice_window.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"

namespace practice_test {
namespace translation_test {

// Exercises translation practice through a headless window of five rows, whose cells can be
// covered in either language. Each test picks a point mode through the settings popup, sends
// presses, releases or moves to the cells, and reads the outcome from colours, pointers, the
// current sentence, playback and the recorded sounds. Covered cells stay in place and are hidden
// by colour alone, so the fixture's helpers compare colours and back styles rather than
// visibility. Playback and sounds carry over from one step to the next, so they are stopped or
// taken before a check that depends on them.
constexpr int kHand = 99;

struct TranslationPractice : ::testing::Test {
    PracticeWindow p{5};
    app::MainForm& m = p.m;
    ui::Driver& d = p.w.d;

    void SetUp() override { p.Enter(modes::ModeText); }

    // The point mode chosen in the settings popup of the "模式" button.
    void ChoosePointMode(int item) {
        // The choice has to be queued before the click, because the click is what opens the popup
        // that consumes it. Playback is then stopped and the recorded sounds are taken, so a test
        // sees only what its own actions cause.
        d.ChooseInNextPopup(m.form2.practice.RSW[item]);
        d.Click(m.windowLayout.OptionCommand);
        p.w.StopPlayback();
        p.TakeSounds();
    }
    bool EnglishCovered(int i) const {
        // Text and background in the same cover colour make the words unreadable while the box
        // still takes clicks. Both are checked, since changing one alone would leave the text
        // legible.
        const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
        return m.lessonTexts.Text2[i].ForeColor() == cover && m.lessonTexts.Text2[i].BackColor() == cover;
    }
    bool EnglishShown(int i) const {
        // Element 0 serves as the colour reference for the rows, which count from 1. This is not
        // simply the opposite of EnglishCovered: a half-changed cell fails both, which is why the
        // tests ask both questions.
        return m.lessonTexts.Text2[i].ForeColor() == m.lessonTexts.Text2[0].ForeColor() &&
               m.lessonTexts.Text2[i].BackColor() == StudyWindow::kPage;
    }
    bool ChineseCovered(int i) const {
        // The Chinese is covered by drawing it in the background colour of element 0 and making
        // both the text label and its frame opaque; the uncovered state needs both transparent
        // again.
        return m.lessonTexts.ChineseTextLabel[i].ForeColor() == m.lessonTexts.ChineseTextLabel[0].BackColor() &&
               m.lessonTexts.ChineseTextLabel[i].BackStyle() == ui::Opaque &&
               m.lessonTexts.ChinesePointLabel[i].BackStyle() == ui::Opaque;
    }
    bool ChineseShown(int i) const {
        return m.lessonTexts.ChineseTextLabel[i].ForeColor() == m.lessonTexts.ChineseTextLabel[0].ForeColor() &&
               m.lessonTexts.ChineseTextLabel[i].BackStyle() == ui::Transparent &&
               m.lessonTexts.ChinesePointLabel[i].BackStyle() == ui::Transparent;
    }
};

TEST_F(TranslationPractice, EachPointModeCoversItsCellsWithItsPointersAndTip) {
    // If element 0 had the same text and background colour, covered and shown Chinese would have
    // the same text colour and the checks below would tell less.
    ASSERT_NE(m.lessonTexts.ChineseTextLabel[0].BackColor(), m.lessonTexts.ChineseTextLabel[0].ForeColor());
    struct Case {
        // The menu index and the resulting ClickMode do not run in step: item 0 gives mode 2, item
        // 1 gives mode 1 and item 2 gives mode 3. Code that needs one must not pass the other.
        int item, mode;
        bool english, chinese;
        const char* tip;
    } cases[] = {
        {1, 1, false, true, "点击遮挡的中文可显示或隐藏，按重置恢复界面"},
        {0, 2, true, false, "点击遮挡的英文可显示或隐藏，按重置恢复界面"},
        {2, 3, true, true, "点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏"},
    };
    for (const Case& c : cases) {
        ChoosePointMode(c.item);
        EXPECT_EQ(m.ClickMode, c.mode);
        EXPECT_EQ(m.layoutElements.TextModeTipLabel().Caption(), c.tip);
        EXPECT_EQ(m.form2.practice.RSW.TickedIndex(), c.item);
        EXPECT_EQ(m.form2.practice.RSW.TickCount(), 1);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(EnglishCovered(i), c.english) << c.mode << " row " << i;
            EXPECT_EQ(EnglishShown(i), !c.english) << c.mode << " row " << i;
            EXPECT_EQ(ChineseCovered(i), c.chinese) << c.mode << " row " << i;
            EXPECT_EQ(ChineseShown(i), !c.chinese) << c.mode << " row " << i;
            // A cell that takes no part has a different pointer in each language: 1 on the English
            // box, 0 on the Chinese frame.
            EXPECT_EQ(m.lessonTexts.Text2[i].MousePointer(), c.english ? kHand : 1) << c.mode << " row " << i;
            EXPECT_EQ(m.lessonTexts.ChinesePointLabel[i].MousePointer(), c.chinese ? kHand : 0)
                << c.mode << " row " << i;
            EXPECT_TRUE(m.lessonTexts.ChinesePointLabel[i].Visible());
        }
        EXPECT_TRUE(m.translationKeySink.Combo1.HasFocus());
        EXPECT_FALSE(p.w.Playing());
    }
}

TEST_F(TranslationPractice, ChineseCellsToggleWithSoundsOnlyWhereTheModeCoversThem) {
    ChoosePointMode(1);  // the Chinese covered
    d.Click(m.lessonTexts.ChineseTextLabel[2]);
    EXPECT_TRUE(ChineseShown(2));
    EXPECT_EQ(p.TakeSounds(), (std::vector<std::string>{"MouDown.wav", "MouUp.wav"}));
    EXPECT_EQ(m.lessonTexts.ChineseTextLabel[2].MousePointer(), kHand) << "the cell stays clickable";
    // Text label and frame act as one cell, and either button toggles it: the left-hand state was
    // uncovered by a click on the text, and this click on the frame covers it again.
    d.Click(m.lessonTexts.ChinesePointLabel[2], ui::button::Right);  // the frame, with the right button
    EXPECT_TRUE(ChineseCovered(2));
    EXPECT_EQ(m.CurrentSentence, 1) << "the row does not become current";
    EXPECT_FALSE(p.w.Playing());

    ChoosePointMode(0);  // the English covered: the Chinese takes no part
    // Shown by hand, so that its disappearance can only come from the release on the Chinese text.
    m.wordPanel.WordPicture.SetVisible(true);
    d.Click(m.lessonTexts.ChineseTextLabel[3]);
    EXPECT_TRUE(ChineseShown(3));
    EXPECT_TRUE(p.TakeSounds().empty());
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible()) << "a release on the Chinese text hides the word panel";
    EXPECT_TRUE(m.translationKeySink.Combo1.HasFocus());
}

TEST_F(TranslationPractice, EnglishCellsByPointMode) {
    ChoosePointMode(1);  // the English shown: a click makes the row current and plays it
    d.Click(m.lessonTexts.Text2[3]);
    EXPECT_TRUE(EnglishShown(3));
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_TRUE(p.w.Playing());
    EXPECT_TRUE(p.TakeSounds().empty());
    EXPECT_TRUE(m.lessonTexts.SenLine[3].Visible());
    p.w.StopPlayback();

    ChoosePointMode(0);  // the English covered: a click uncovers it and makes it current, silently
    d.Click(m.lessonTexts.Text2[4]);
    EXPECT_TRUE(EnglishShown(4));
    EXPECT_EQ(m.CurrentSentence, 4);
    EXPECT_FALSE(p.w.Playing());
    EXPECT_EQ(p.TakeSounds(), (std::vector<std::string>{"MouDown.wav", "MouUp.wav"}));
    // Covering again is the same click as uncovering: the handler goes by the cell's present
    // state, so row 4 returns to where the menu choice left it.
    d.Click(m.lessonTexts.Text2[4]);
    EXPECT_TRUE(EnglishCovered(4));
    EXPECT_TRUE(m.translationKeySink.Combo1.HasFocus());
}

TEST_F(TranslationPractice, TheSpeakerPlaysTheRowOnceThenTheChineseVoiceReadsIt) {
    ChoosePointMode(0);
    ui::Image& horn = m.lessonTexts.HornImage[2];
    const double left = horn.Left(), top = horn.Top();
    // Press and release are sent apart so the pressed look can be measured: the horn shifts by 15
    // across and by 15 times DpiRatio down, and the release has to bring back exactly the saved
    // position.
    d.MouseDown(horn);
    EXPECT_DOUBLE_EQ(horn.Left(), left + 15);
    EXPECT_DOUBLE_EQ(horn.Top(), top + 15 * m.DpiRatio);
    d.MouseUp(horn);
    EXPECT_DOUBLE_EQ(horn.Left(), left);
    EXPECT_DOUBLE_EQ(horn.Top(), top);
    EXPECT_EQ(p.TakeSounds(), (std::vector<std::string>{"MouDown.wav", "MouUp.wav"}));
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_EQ(m.reading.PointKind, 1);
    EXPECT_TRUE(p.w.Playing());
    // Held by reference, so that the same list is seen growing. The size is noted first and the
    // check asks for one more entry, which makes earlier speech harmless.
    auto& spoken = p.w.fx.platform.handles.voices->spoken;
    const std::size_t before = spoken.size();
    // The clock is moved past the end of the sentence, because the Chinese voice is expected only
    // once the recording has stopped, not at the click.
    d.Advance(3000);  // sentence 2 ends at 2 s
    EXPECT_FALSE(p.w.Playing());
    ASSERT_EQ(spoken.size(), before + 1);
    EXPECT_EQ(spoken.back().text, "第2句。");
    d.Advance(5000);
    EXPECT_FALSE(p.w.Playing()) << "played once: no repeat";
}

TEST_F(TranslationPractice, TheSpeakersRightReleaseOpensTheSpeedMenuOnTheDefaultEngineOnly) {
    // The gesture is handed over as a callable for the helper to perform. Word ordering uses the
    // same helper with a press instead of a full click, so the moment the menu opens is left to
    // each caller.
    p.ExpectSpeedMenuOnTheDefaultEngineOnly([&] { d.Click(m.lessonTexts.HornImage[1], ui::button::Right); });
}

// In the listening mode a row whose English is covered plays as the pointer enters it,
// once, until another such row has been entered.
TEST_F(TranslationPractice, HoverPlaysACoveredRowOnceInTheListeningModeOnly) {
    ChoosePointMode(2);
    d.MouseMove(m.lessonTexts.Text2[2]);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_TRUE(p.w.Playing());
    // Stopped by hand, so that Playing() can turn true again only if a later move starts the row
    // anew.
    p.w.StopPlayback();
    d.MouseMove(m.lessonTexts.ChineseTextLabel[2]);
    d.MouseMove(m.lessonTexts.Text2[2]);
    EXPECT_FALSE(p.w.Playing()) << "moving within the row does not play it again";
    d.MouseMove(m.lessonTexts.ChinesePointLabel[3]);
    EXPECT_EQ(m.CurrentSentence, 3) << "the Chinese of a row whose English is covered plays it";
    EXPECT_TRUE(p.w.Playing());
    p.w.StopPlayback();
    // Row 4's English uncovered: hovering it, even its covered Chinese, plays nothing.
    d.Click(m.lessonTexts.Text2[4]);
    // Ends whatever the click may have started, so the two moves below are judged on hovering
    // alone.
    p.w.StopPlayback();
    d.MouseMove(m.lessonTexts.ChineseTextLabel[4]);
    d.MouseMove(m.lessonTexts.Text2[4]);
    EXPECT_FALSE(p.w.Playing());
    // The hover row changes only on entering a row with covered English. The sequence here is 2,
    // 3, then 4 uncovered and ignored, so returning to 3 is no change and stays silent, while
    // going on to 2 is a change and plays.
    EXPECT_EQ(InsideOf(m.practice).TextHoverRow, 3) << "passing over it leaves the hover row";
    d.MouseMove(m.lessonTexts.Text2[3]);
    EXPECT_FALSE(p.w.Playing()) << "back from an uncovered row: no replay";
    d.MouseMove(m.lessonTexts.Text2[2]);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_TRUE(p.w.Playing());
    p.w.StopPlayback();

    ChoosePointMode(0);  // the English covered but no listening: hover plays nothing
    d.MouseMove(m.lessonTexts.Text2[5]);
    EXPECT_FALSE(p.w.Playing());
    EXPECT_EQ(m.reading.PointKind, 2);
}

TEST_F(TranslationPractice, HoveringTheChineseTextClearsTheHeldKeys) {
    // All four flags are set and the check joins them with "or", so one flag left standing fails
    // it. In a right-button look-up, for example, SenSetWord is what turns reading a word into
    // marking it.
    m.modes.SenSetWord = m.modes.AllSetWord = m.modes.ShiftDown = m.modes.CtrlDown = true;
    d.MouseMove(m.lessonTexts.ChineseTextLabel[1]);
    EXPECT_FALSE(m.modes.SenSetWord || m.modes.AllSetWord || m.modes.ShiftDown || m.modes.CtrlDown);
}

TEST_F(TranslationPractice, AMenuChoiceCoversAnewAndKeepsTheScrollResetAlsoScrollsToTheTop) {
    ChoosePointMode(0);
    d.Click(m.lessonTexts.Text2[1]);
    m.translationPage.MainPicture.SetTop(-300);
    // The same item is chosen a second time on purpose: a repeated choice is not ignored but
    // covers row 1, uncovered above, once more.
    ChoosePointMode(0);
    EXPECT_TRUE(EnglishCovered(1));
    EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Top(), -300) << "a menu choice keeps the scroll";
    d.Click(m.lessonTexts.Text2[2]);
    p.w.StopPlayback();
    // Moved away by hand so the reset has something to correct; 255 times DpiRatio is where the
    // thumb's track begins.
    m.translationPage.MoveImage.SetTop(900);
    d.Click(m.translationReset.ResetCommand);
    EXPECT_TRUE(EnglishCovered(2));
    EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Top(), 0);
    EXPECT_DOUBLE_EQ(m.translationPage.MoveImage.Top(), 255 * m.DpiRatio);
    EXPECT_EQ(m.layoutElements.TextModeTipLabel().Caption(), "点击遮挡的英文可显示或隐藏，按重置恢复界面");
}

TEST_F(TranslationPractice, ALessonChangeCoversTheNewRowsByThePointMode) {
    ChoosePointMode(1);
    // Uncovers a cell of the old lesson first, so the covers checked below must come from the mode
    // and not from a state carried over by row 1.
    d.Click(m.lessonTexts.ChineseTextLabel[1]);
    p.w.OpenLesson(3, 2);
    ASSERT_EQ(m.AllSenCount, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(ChineseCovered(i)) << i;
    EXPECT_FALSE(m.lessonTexts.Text2[4].Visible()) << "rows of the longer lesson are hidden";
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(m.lessonTexts.Text2[i].CaretHidden()) << "row " << i << " is never typed in";
}

TEST_F(TranslationPractice, ClosingThePopupWithoutAChoiceLeavesTheTicksMatchingTheMode) {
    ChoosePointMode(2);
    // Sets the tick out of step with the mode by hand. Since the popup then closes with no choice,
    // the ticks can only be right again if they are derived from ClickMode, where 3 belongs to
    // item 2.
    m.form2.practice.RSW[0].SetChecked(true);
    d.ChooseInNextPopup(nullptr);
    d.Click(m.windowLayout.OptionCommand);
    EXPECT_EQ(m.form2.practice.RSW.TickedIndex(), 2);
    EXPECT_EQ(m.form2.practice.RSW.TickCount(), 1);
    EXPECT_EQ(m.ClickMode, 3);
}

TEST_F(TranslationPractice, TheRightButtonOnThePageOpensTheSettingsAndClicksHideTheWordPanel) {
    auto& popups = p.w.fx.env.services.popups;
    // Earlier popups may already be recorded, so the test counts from here instead of expecting a
    // fixed number.
    const std::size_t before = popups.size();
    d.ChooseInNextPopup(nullptr);
    // Only a press is sent: the settings open on the button going down, without waiting for the
    // release.
    d.MouseDown(m.translationPage.MainPicture, ui::button::Right);
    ASSERT_EQ(popups.size(), before + 1);
    EXPECT_EQ(popups.back().menu, m.form2.practice.Yl.Path());
    m.wordPanel.WordPicture.SetVisible(true);
    d.Click(m.translationPage.MainPicture);
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible());
    EXPECT_TRUE(m.translationKeySink.Combo1.HasFocus());
}

}  // namespace translation_test
}  // namespace practice_test
