// The full-text page's scroll steps, thumb and thumb drag as geometry.
#include <gtest/gtest.h>

#include "reading/page_scroll.h"

namespace reading {
namespace {

// A page three steps of 500 taller than its 2000-high viewport; thumb margin 255, track 1000.
constexpr PageScroll kThreeSteps{3500, 2000, 500, 255, 1000};

TEST(PageScroll, StepsReachTheEndsExactlyAndStayThere) {
    double top = 0;
    for (double expected : {-500.0, -1000.0, -1500.0, -1500.0}) {
        top = StepDown(top, kThreeSteps);
        EXPECT_DOUBLE_EQ(top, expected);
    }
    // A last part shorter than a step puts the page's end at the viewport's bottom.
    const PageScroll partial{3700, 2000, 500, 255, 1000};
    EXPECT_DOUBLE_EQ(StepDown(-1500, partial), -1700);
    EXPECT_DOUBLE_EQ(StepDown(-1000, partial), -1500);
    struct Up { double from, to; } ups[] = {{-250, 0}, {-500, 0}, {-501, -1}, {-1500, -1000}, {0, 0}};
    for (const Up& u : ups) EXPECT_DOUBLE_EQ(StepUp(u.from, kThreeSteps), u.to) << u.from;
}

TEST(PageScroll, TheThumbMovesInWholePercentsOfItsTrack) {
    const PageScroll s{3000, 2000, 500, 255, 800};
    struct Case { double top, thumb; } cases[] = {
        {0, 255}, {-333, 33 * 8 + 255}, {-999, 99 * 8 + 255}, {-1000, 800 + 255}, {-5, 255}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ThumbTop(c.top, s)) << c.top;
        EXPECT_DOUBLE_EQ(*ThumbTop(c.top, s), c.thumb) << c.top;
    }
    // A page that fits its viewport has no thumb to move (and no division by H - V).
    EXPECT_FALSE(ThumbTop(0, PageScroll{2000, 2000, 500, 255, 800}));
    EXPECT_FALSE(ThumbTop(0, PageScroll{1000, 2000, 500, 255, 800}));
}

TEST(PageScroll, DraggingPinsTheThumbToItsTrackAndThePageFollows) {
    // Thumb 200 high between M = 255 and the down button at 1455: track 1000.
    const PageScroll s{3000, 2000, 500, 255, 1000};
    const double h = 200, downTop = 1455;
    // Dragged above the track: pinned at M, the page at its very top.
    ThumbDrag d = DragThumb(400, 50, -500, h, downTop, s);
    EXPECT_DOUBLE_EQ(d.thumbTop, 255);
    ASSERT_TRUE(d.pageTop);
    EXPECT_DOUBLE_EQ(*d.pageTop, 0);
    // Dragged below: the thumb's bottom at the down button, the page at its end.
    d = DragThumb(400, 50, 5000, h, downTop, s);
    EXPECT_DOUBLE_EQ(d.thumbTop, downTop - h);
    EXPECT_DOUBLE_EQ(*d.pageTop, -1000);
    // In between: whole percents of the track.
    d = DragThumb(255, 10, 10 + 337, h, downTop, s);
    EXPECT_DOUBLE_EQ(d.thumbTop, 592);
    EXPECT_DOUBLE_EQ(*d.pageTop, -330);
    // A track without length moves the thumb only.
    d = DragThumb(300, 0, 10, h, downTop, PageScroll{3000, 2000, 500, 255, 0});
    EXPECT_DOUBLE_EQ(d.thumbTop, 310);
    EXPECT_FALSE(d.pageTop);
}

}  // namespace
}  // namespace reading
