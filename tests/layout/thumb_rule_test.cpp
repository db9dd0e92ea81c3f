// The page scroll steps, the thumb rule and the thumb drag as geometry.
#include <gtest/gtest.h>

#include "layout/thumb_rule.h"

namespace layout {
namespace thumb_rule_test {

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
    struct Up {
        double from, to;
    } ups[] = {{-250, 0}, {-500, 0}, {-501, -1}, {-1500, -1000}, {0, 0}};
    for (const Up& u : ups) EXPECT_DOUBLE_EQ(StepUp(u.from, kThreeSteps), u.to) << u.from;
}

// A page no taller than its view has nothing to scroll: a step down must not push it
// below the view's top.
TEST(PageScroll, APageThatFitsItsViewStaysAtTheTop) {
    for (const PageScroll& fits : {PageScroll{1500, 2000, 500, 255, 1000}, PageScroll{2000, 2000, 500, 255, 1000}}) {
        EXPECT_DOUBLE_EQ(StepDown(0, fits), 0) << fits.pageHeight;
        EXPECT_DOUBLE_EQ(StepUp(0, fits), 0) << fits.pageHeight;
    }
}

TEST(ThumbRule, TrackLengthIsTheTravelBetweenTheButtonsInSinglePrecision) {
    EXPECT_FLOAT_EQ(TrackLength(4745, 0, 555, 255), 3935);
    EXPECT_FLOAT_EQ(TrackLength(5745, 0, 555, 255), 4935);
    // At 120 dpi the margin is 204 and the result is a float, not the double difference.
    EXPECT_EQ(TrackLength(4596, 0, 444, 204 * 1.0), 3948.0f);
    EXPECT_EQ(double(TrackLength(1000.1, 0, 0, 0)), double(1000.1f));
}

TEST(ThumbRule, ThumbFollowsThePageInWholePercents) {
    // View 5000, page 12000, down button at 4745, thumb 555: track 3935.
    const PageScroll bar{12000, 5000, 500, 255, TrackLength(4745, 0, 555, 255)};
    // View 6000, page 9000, down button at 5745: track 4935.
    const PageScroll worked{9000, 6000, 500, 255, TrackLength(5745, 0, 555, 255)};
    const struct Case {
        const char* what;
        const PageScroll& s;
        double top, thumb;
    } cases[] = {
        {"half way", bar, -3500, 2222.5},
        {"at rest", bar, 0, 255},
        {"at the end, bottom edge on the down button", bar, -7000, 4745 - 555},
        {"a third", worked, -1000, 1883.55},
        {"37.6 % rounds down", worked, -1128, 2080.95},
        {"at the end", worked, -3000, 5190},
        {"above the top counts as the top", worked, 600, 255},
        {"past the end counts as the end", worked, -3600, 5190},
    };
    for (const Case& c : cases) EXPECT_NEAR(ThumbTop(c.top, c.s), c.thumb, 1e-9) << c.what;
}

TEST(ThumbRule, NoRangeOrNoTrackPutsTheThumbAtItsTop) {
    const struct {
        const char* what;
        PageScroll s;
    } cases[] = {
        {"page as tall as the view", {5000, 5000, 500, 255, 3935}},
        {"page shorter than the view", {1000, 5000, 500, 255, 3935}},
        {"no track", {12000, 5000, 500, 255, 0}},
        {"a negative track (a view smaller than the bar)", {12000, 5000, 500, 204, -300}},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ThumbTop(-800, c.s), c.s.thumbMargin) << c.what;
}

TEST(ThumbRule, DraggingPinsTheThumbToItsTrackAndThePageFollows) {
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
    // A track without length, or a page without overhang, moves the thumb only.
    d = DragThumb(300, 0, 10, h, downTop, PageScroll{3000, 2000, 500, 255, 0});
    EXPECT_DOUBLE_EQ(d.thumbTop, 310);
    EXPECT_FALSE(d.pageTop);
    d = DragThumb(300, 0, 10, h, downTop, PageScroll{2000, 2000, 500, 255, 1000});
    EXPECT_FALSE(d.pageTop);
    // A thumb taller than its track is pinned against the down button and never divides.
    d = DragThumb(300, 0, 10, 1300, downTop, PageScroll{3000, 2000, 500, 255, -100});
    EXPECT_DOUBLE_EQ(d.thumbTop, downTop - 1300);
    EXPECT_FALSE(d.pageTop);
}

// At 120 dpi DpiRatio is 0.8 in single precision: the bar's margin and the travel of a thumb
// pinned at either end must come out as the track does, so that the ends are 0 and 100 %.
TEST(ThumbRule, AtAnyResolutionADragToEitherEndReachesThatEndOfThePage) {
    const struct {
        const char* what;
        float dpi;
        double downTop, thumbHeight;
    } cases[] = {
        {"96 dpi", 1.0f, 4745, 555},
        {"120 dpi, the full text's bar", 0.8f, 4745 * 0.8f, 555 * 0.8f},
        {"120 dpi, a taller view", 0.8f, 7395 * 0.8f, 555 * 0.8f},
        {"144 dpi", float(96.0 / 144), 4745 * float(96.0 / 144), 555 * float(96.0 / 144)},
    };
    for (const auto& c : cases) {
        const PageScroll s = BarScroll(12000, 5000, c.downTop, 0, c.thumbHeight, c.dpi);
        const double rest = 255 * c.dpi;  // where a lesson load puts the thumb
        ThumbDrag d = DragThumb(rest, 10, 10 + 100000, c.thumbHeight, c.downTop, s);
        ASSERT_TRUE(d.pageTop) << c.what;
        EXPECT_DOUBLE_EQ(*d.pageTop, 5000 - 12000) << c.what << ": dragged to the bottom";
        d = DragThumb(d.thumbTop, 10, 10 - 100000, c.thumbHeight, c.downTop, s);
        ASSERT_TRUE(d.pageTop) << c.what;
        EXPECT_EQ(*d.pageTop, 0) << c.what << ": dragged back to the top";
        EXPECT_EQ(d.thumbTop, rest) << c.what;
    }
}

}  // namespace thumb_rule_test
}  // namespace layout
