// Left clicks on the full-text page's words: the clicked sentence becomes current and plays.
#include <gtest/gtest.h>

#include "menus/form2.h"
#include "modes/modes.h"
#include "reading/reading.h"
#include "support/study_window.h"

namespace reading {
namespace {

using testing_support::StudyWindow;

// The first label of sentence i in a lesson of "Say word i." sentences (6 tokens and an end label).
int FirstLabelOf(int i) { return (i - 1) * 7 + 1; }

TEST(FullTextClicks, ALeftClickMakesTheSentenceCurrentUnderlinesItAndPlaysIt) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    m.RunCount = 5;
    const int n = FirstLabelOf(2) + 2;
    m.AllWordTextLabel.MouseUp(n, 1, 0, 0, 0);
    EXPECT_EQ(m.f, 2);
    EXPECT_EQ(m.reading.PointKind, 1);
    EXPECT_TRUE(w.Playing());
    for (int k = 1; k <= m.AllWordCount; ++k) {
        EXPECT_EQ(m.AllWordLine[k].Visible(), k >= FirstLabelOf(2) - 1 && k <= FirstLabelOf(3) - 1) << k;
    }
    EXPECT_EQ(m.form2.PauseReadLesson.Caption(), "暂停朗读");
    EXPECT_FALSE(m.AllRightClickTip().Visible());

    // "不朗读": the sentence becomes current, but nothing plays.
    m.audio.VoicePause();
    m.modes.AllReadCount = 0;
    m.AllWordTextLabel.MouseUp(FirstLabelOf(3), 1, 0, 0, 0);
    EXPECT_EQ(m.f, 3);
    EXPECT_FALSE(w.Playing());
}

TEST(FullTextClicks, TheBeginnerTipsFollowTheClicksOfTheFirstStarts) {
    struct Case { int runCount; bool rightTipFirst, engineTipSecond; } cases[] = {
        {1, true, true}, {2, true, false}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runCount);
        StudyWindow w{2};
        app::MainForm& m = w.m;
        m.RunCount = c.runCount;
        const ui::Label& word = m.AllWordTextLabel[1];
        m.AllWordTextLabel.MouseUp(1, 1, 0, 0, 0);
        EXPECT_EQ(m.AllRightClickTip().Visible(), c.rightTipFirst);
        EXPECT_DOUBLE_EQ(m.AllRightClickTip().Left(), word.Left() + word.Width() + 60);
        EXPECT_DOUBLE_EQ(m.AllRightClickTip().Top(), word.Top() + word.Height() + 30);
        EXPECT_FALSE(m.ChangeEngineTip.Visible());
        m.AllWordTextLabel.MouseUp(1, 1, 0, 0, 0);
        EXPECT_FALSE(m.AllRightClickTip().Visible());
        EXPECT_EQ(m.ChangeEngineTip.Visible(), c.engineTipSecond);
        m.AllWordTextLabel.MouseUp(1, 1, 0, 0, 0);
        EXPECT_FALSE(m.ChangeEngineTip.Visible());
    }
}

}  // namespace
}  // namespace reading
