// Translation practice's rows scrolled by the bar's buttons, the arrow keys on the key
// sink and the thumb, and the focus pulled back to the key sink by pointer moves.
#include <gtest/gtest.h>

#include <cmath>

#include "app/controls/course.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "content/face.h"
#include "practice/practice.h"
#include "practice/translation_key_sink_controls.h"
#include "practice/translation_page_controls.h"
#include "practice_window.h"
#include "ui/headless/driver.h"

namespace practice_test {
namespace translation_scroll_test {

// Drives the translation rows by the bar's buttons, by keys and by the thumb, and checks them
// against one shared position: the Top of MainPicture, which runs from 0 at the top to the
// negative V() - H() at the bottom. Buttons and arrow keys move the rows and the thumb is placed
// from them; a drag moves the thumb and the rows are placed from it. The fixture measures the live
// controls and works out where the thumb belongs. The last test opens a window whose rows fit the
// view, where no scrolling path may move them.
constexpr int kUp = 38, kDown = 40;

struct RowsScroll : ::testing::Test {
    PracticeWindow p{40};
    app::MainForm& m = p.m;
    ui::Driver& d = p.w.d;

    void SetUp() override { p.Enter(modes::ModeText); }
    double T() const { return m.translationPage.MainPicture.Top(); }
    double H() const { return m.translationPage.MainPicture.Height(); }
    double V() const { return m.translationPage.TextPicture.Height(); }
    double Step() const { return 500 * m.DpiRatio; }
    double Margin() const { return 255 * m.DpiRatio; }
    double Track() const {
        // The result is rounded to single precision on purpose of comparison: EXPECT_DOUBLE_EQ
        // allows only a few units in the last place, so a change of precision here can fail the
        // thumb checks.
        return float(m.windowLayout.DownCommand.Top() - m.windowLayout.UpCommand.Top() -
                     m.translationPage.MoveImage.Height() - Margin());
    }
    // The scrolled share is cut down to a whole percent before it is turned into a place on the
    // track. With H() - V() = 6000 and top = -500 the share is 8.33, so p is 8, and on a track of
    // 3000 the thumb stands 240 below the margin.
    double ThumbFor(double top) const {
        const double p = std::floor(-top / (H() - V()) * 100);
        return p * Track() / 100 + Margin();
    }
};

TEST_F(RowsScroll, ButtonsStepByFiveHundredAndStopExactlyAtBothEnds) {
    // More than three steps of overflow are needed, or the single and double steps below would
    // already be stopped at the bottom.
    ASSERT_GT(H(), V() + 3 * Step());
    ASSERT_TRUE(m.translationPage.MoveImage.Visible());
    d.Click(m.windowLayout.DownCommand);
    EXPECT_DOUBLE_EQ(T(), -Step());
    EXPECT_DOUBLE_EQ(m.translationPage.MoveImage.Top(), ThumbFor(T()));
    EXPECT_TRUE(m.translationKeySink.Combo1.HasFocus());
    // Less than one step from the top: a full step up would leave the rows at a positive Top, with
    // a gap above them.
    m.translationPage.MainPicture.SetTop(-300 * m.DpiRatio);
    d.Click(m.windowLayout.UpCommand);
    EXPECT_DOUBLE_EQ(T(), 0) << "less than a step from the top: to the top";
    EXPECT_DOUBLE_EQ(m.translationPage.MoveImage.Top(), Margin());
    d.Click(m.windowLayout.UpCommand);
    EXPECT_DOUBLE_EQ(T(), 0);
    m.translationPage.MainPicture.SetTop(V() - H() + 200);
    d.Click(m.windowLayout.DownCommand);
    EXPECT_DOUBLE_EQ(T(), V() - H()) << "less than a step from the bottom: to the bottom";
    d.Click(m.windowLayout.DownCommand);
    EXPECT_DOUBLE_EQ(T(), V() - H());
    EXPECT_DOUBLE_EQ(m.translationPage.MoveImage.Top(), ThumbFor(T()));
}

TEST_F(RowsScroll, ArrowKeysOnTheKeySinkScrollAndEveryKeyPlacesTheThumb) {
    m.translationKeySink.Combo1.SetFocus();
    d.KeyDown(m, kDown);
    EXPECT_DOUBLE_EQ(T(), -Step());
    d.KeyDown(m, kDown);
    EXPECT_DOUBLE_EQ(T(), -2 * Step());
    d.KeyDown(m, kUp);
    EXPECT_DOUBLE_EQ(T(), -Step());
    // Puts the thumb out of place by hand, so that the next key press visibly has to put it back.
    m.translationPage.MoveImage.SetTop(2000);
    d.KeyDown(m, 'A');
    EXPECT_DOUBLE_EQ(T(), -Step()) << "a letter does not scroll";
    EXPECT_DOUBLE_EQ(m.translationPage.MoveImage.Top(), ThumbFor(T())) << "but places the thumb from the rows";
}

TEST_F(RowsScroll, DraggingTheThumbPinsItToItsTrackAndTheRowsFollowInWholePercents) {
    ui::Image& thumb = m.translationPage.MoveImage;
    d.MouseDown(thumb, ui::button::Left, 0, 100, 100);
    d.MouseMove(thumb, ui::button::Left, 0, 100, 100 + Track() / 2 + 7);
    // Rows follow the percentage rounded down, not the exact thumb position. A thumb 1507 below
    // the margin on a track of 3000 gives 50.23, so q is 50 and the rows stand at half of V() -
    // H().
    const double q = std::floor((thumb.Top() - Margin()) / Track() * 100);
    EXPECT_DOUBLE_EQ(T(), q * (V() - H()) / 100);
    d.MouseMove(thumb, ui::button::Left, 0, 100, 100 + 50000);
    EXPECT_DOUBLE_EQ(thumb.Top() + thumb.Height(), m.windowLayout.DownCommand.Top()) << "pinned at the down button";
    // Grabbed at its foot and pulled up past the track's start (the driver's points lie in the thumb).
    d.MouseDown(thumb, ui::button::Left, 0, 100, thumb.Height() - 1);
    // Each point is measured from the thumb's own top, so one move lifts it by less than its
    // height and the pull is repeated. The bound of 100 ends the loop even if the thumb stops
    // moving.
    for (int pull = 0; pull < 100 && thumb.Top() > Margin(); ++pull) d.MouseMove(thumb, ui::button::Left, 0, 100, 0);
    EXPECT_DOUBLE_EQ(thumb.Top(), Margin());
    EXPECT_DOUBLE_EQ(T(), 0);
    const double before = T();
    d.MouseMove(thumb, ui::button::Right, 0, 100, 900);
    EXPECT_DOUBLE_EQ(T(), before) << "only the left button drags";
}

TEST_F(RowsScroll, TheFirstFourMovesAfterTheTreeTakeTheFocusToTheKeySink) {
    // Both pictures must draw on the same count: odd moves go over the rows, even ones over the
    // tab picture, and the focus is taken for moves 1 to 4 and left on the tree for 5 and 6.
    m.content.TextMoveCount = 0;
    for (int move = 1; move <= 6; ++move) {
        m.course.TreeView1.SetFocus();
        d.MouseMove(move % 2 ? static_cast<ui::Control&>(m.translationPage.MainPicture) : m.tabs.TextModePicture);
        EXPECT_EQ(m.translationKeySink.Combo1.HasFocus(), move < 5) << move;
        EXPECT_EQ(m.content.TreeMoveCount, 0);
    }
}

// With the rows fitting the view there is nothing to scroll and nothing divides by zero.
TEST(RowsScrollFitting, WithTheBarHiddenNoKeyDoesAnything) {
    PracticeWindow p(2);
    app::MainForm& m = p.m;
    p.Enter(modes::ModeText);
    ASSERT_LE(m.translationPage.MainPicture.Height(), m.translationPage.TextPicture.Height());
    ASSERT_FALSE(m.translationPage.MoveImage.Visible());
    m.translationPage.MoveImage.SetTop(999);
    // The cast keeps the braced list to one type, which its deduction requires. The thumb's 999 is
    // a marker: here even the letter must leave it alone, unlike in the scrollable window.
    for (int key : {kUp, kDown, int('A')}) {
        m.translationKeySink.Combo1.SetFocus();
        p.w.d.KeyDown(m, key);
        EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Top(), 0) << key;
        EXPECT_DOUBLE_EQ(m.translationPage.MoveImage.Top(), 999) << key;
    }
    // Reached another way (the buttons are hidden), a step still scrolls nothing.
    InsideOf(m.practice).DownCommand_Click();
    EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Top(), 0);
    // Shows the thumb by hand and calls its handlers directly, so the drag arithmetic runs
    // although there is no distance to scroll.
    m.translationPage.MoveImage.SetVisible(true);
    InsideOf(m.practice).MoveImage_MouseDown(0, 0);
    InsideOf(m.practice).MoveImage_MouseMove(ui::button::Left, 700);
    EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Top(), 0);
}

}  // namespace translation_scroll_test
}  // namespace practice_test
