// The preview pane's size steps and the cut-outs of the picture by course, step and
// screen resolution.
#include <gtest/gtest.h>

#include "video/preview_pane.h"

namespace video {
namespace preview_pane_test {

// In this table the width exceeds the height by 645 at each step, as in 3455 - 2810, so a changed
// row has to move height, width and panelsLeft together.
TEST(PaneSteps, FourStepsAndNothingElse) {
    const struct {
        int step;
        double height, width, panelsLeft;
    } cases[] = {{1, 2810, 3455, 3625}, {2, 3310, 3955, 4125}, {3, 4310, 4955, 5125}, {4, 5310, 5955, 6125}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const auto row = PaneStepOf(c.step);
        // The result can be empty and is dereferenced below, so a missing step has to end the test
        // here instead of going on.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->height, c.height);
        EXPECT_EQ(row->width, c.width);
        EXPECT_EQ(row->panelsLeft, c.panelsLeft);
        // The pane widens by as much as the panels move right.
        EXPECT_EQ(row->panelsLeft - row->width, 170);
    }
    for (int step : {0, 5, -1, 100}) EXPECT_FALSE(PaneStepOf(step)) << step;
    // The kind, size and scale are usable ones, so the empty result can come only from the step.
    for (int step : {0, 5}) EXPECT_FALSE(MaxCutOut(CutOutKind::Other, step, 3000, 2000, 1)) << step;
}

// The ending decides before the course name does: a title with both is a VideoBook. The ending
// counts only at the very end of the title, while the course name may have more text after it.
TEST(PaneSteps, TheKindOfCutOutIsTestedInOrder) {
    const struct {
        const char* title;
        CutOutKind kind;
    } cases[] = {
        {"新概念第一册视频版", CutOutKind::VideoBook},
        {"新概念第四册视频版", CutOutKind::VideoBook},
        {"365天口语大全", CutOutKind::MixedCourse},
        {"365天口语大全（续）", CutOutKind::MixedCourse},
        {"走遍美国", CutOutKind::Other},
        {"老友记第一季", CutOutKind::Other},
        {"我的笔记本", CutOutKind::Other},
        {"", CutOutKind::Other},
        // Ending in "册视频版" comes first.
        {"365天口语大全册视频版", CutOutKind::VideoBook},
        {"册视频版之外", CutOutKind::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(CutOutKindOf(c.title), c.kind) << c.title;
}

// The pane as the step and the resolution size it, the player by the kind of cut-out.
TEST(PaneSteps, CutOutsByKindStepAndResolution) {
    // k is 96 divided by the screen's dpi: 0.8 at 120 dpi, 2/3 at 144. The player's figures are
    // worked out for the pane already multiplied by k.
    const struct {
        CutOutKind kind;
        int step;
        double k;
        ui::Rect player;  // Left, Top, Width, Height
    } cases[] = {
        // 120 dpi: kind A's additions and offsets do not scale, kind C's do.
        {CutOutKind::VideoBook, 2, 0.8, {-175, -295, 3754, 3238}},
        {CutOutKind::Other, 2, 0.8, {-24, -196, 3588, 3072}},
        {CutOutKind::MixedCourse, 2, 0.8, {0, 0, 3164, 2648}},
        // 96 dpi, every step.
        {CutOutKind::VideoBook, 1, 1, {-150, -210, 3455 + 390, 2810 + 390}},
        {CutOutKind::VideoBook, 3, 1, {-260, -510, 4955 + 960, 4310 + 960}},
        {CutOutKind::VideoBook, 4, 1, {-330, -690, 5955 + 1305, 5310 + 1305}},
        {CutOutKind::Other, 1, 1, {-15, -150, 3455 + 330, 2810 + 330}},
        {CutOutKind::Other, 3, 1, {-30, -405, 4955 + 865, 4310 + 865}},
        {CutOutKind::Other, 4, 1, {-45, -580, 5955 + 1245, 5310 + 1245}},
        {CutOutKind::MixedCourse, 4, 1, {0, 0, 5955, 5310}},
        // 144 dpi.
        {CutOutKind::VideoBook, 1, 2.0 / 3, {-150, -210, 3455 * 2.0 / 3 + 390, 2810 * 2.0 / 3 + 390}},
        {CutOutKind::Other, 4, 2.0 / 3, {-30, -580 * 2.0 / 3, (5955 + 1245) * 2.0 / 3, (5310 + 1245) * 2.0 / 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " step " << c.step << " k " << c.k);
        const auto row = PaneStepOf(c.step);
        ASSERT_TRUE(row);
        // Width and height go in already scaled; k goes in too because some kinds scale their
        // additions and offsets. Step 2 at 0.8 has a pane width of 3955 * 0.8 = 3164: VideoBook
        // adds a fixed 590 to reach 3754, while Other adds 530 * 0.8 = 424 to reach 3588.
        const auto cut = MaxCutOut(c.kind, c.step, row->width * c.k, row->height * c.k, c.k);
        ASSERT_TRUE(cut);
        // Factors such as 0.8 and 2/3 have no exact binary form, hence a tolerance instead of
        // equality.
        EXPECT_NEAR(cut->Left, c.player.Left, 1e-9);
        EXPECT_NEAR(cut->Top, c.player.Top, 1e-9);
        EXPECT_NEAR(cut->Width, c.player.Width, 1e-9);
        EXPECT_NEAR(cut->Height, c.player.Height, 1e-9);
    }
}

// One course changes its cut-out by lesson: lesson 1 is plain, lessons 2 and 40 are enlarged. The
// title with a suffix is plain here, though CutOutKindOf counts it as MixedCourse.
TEST(PaneSteps, TheNormalWindowsCutOutByCourseAndLesson) {
    const ui::Rect enlarged{-150, -90, 3300, 2475}, mixed{-105, 0, 3170, 2355}, plain{-30, 0, 3120, 2350};
    const struct {
        const char* title;
        int lesson;
        ui::Rect player;
    } cases[] = {
        {"新概念第二册视频版", 1, enlarged},
        {"实用英语情景会话", 2, enlarged},
        {"实用英语情景会话", 40, enlarged},
        {"实用英语情景会话", 1, plain},
        {"365天口语大全", 2, mixed},
        {"365天口语大全", 3, mixed},
        {"走遍美国", 1, plain},
        {"我的笔记本", 1, plain},
        {"英语口语8000句", 7, plain},
        // Only the whole title counts here.
        {"365天口语大全（续）", 2, plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.title << " " << c.lesson);
        EXPECT_EQ(NormalCutOut(c.title, c.lesson, 1), c.player);
        // Here the offsets shrink with the size for every title, unlike VideoBook in MaxCutOut:
        // enlarged at 0.8 has Left -120 and a size of 2640 by 1980.
        const ui::Rect scaled = NormalCutOut(c.title, c.lesson, 0.8);
        EXPECT_NEAR(scaled.Left, c.player.Left * 0.8, 1e-9);
        EXPECT_NEAR(scaled.Width, c.player.Width * 0.8, 1e-9);
        EXPECT_NEAR(scaled.Height, c.player.Height * 0.8, 1e-9);
    }
}

}  // namespace preview_pane_test
}  // namespace video
