// Small rules of start-up and of the window.
#include "app/startup_rules.h"

#include <gtest/gtest.h>

namespace app {
namespace startup_rules_test {

TEST(StartUpRules, DpiRatio) {
    const struct {
        int dpi;
        double ratio;
    } cases[] = {{96, 1}, {120, 0.800000011920929}, {144, 0.666666686534882}, {72, 1.33333337306976}, {0, 1}, {-5, 1}};
    for (const auto& c : cases) EXPECT_NEAR(double(DpiRatioFor(c.dpi)), c.ratio, 1e-14) << c.dpi;
    // Single precision exactly: the dialogs compare it with 1 and scale by it.
    EXPECT_EQ(DpiRatioFor(120), 0.8f);
    EXPECT_EQ(DpiRatioFor(144), static_cast<float>(96.0 / 144));
}

TEST(StartUpRules, StudyDateCountsDaysFromTheFirstDay) {
    const base::Date today{2024, 3, 1};
    const struct {
        const char* first;
        int day;
    } cases[] = {{"2024/3/1", 1}, {"2024/2/29", 2}, {"2024/2/1", 30}, {"2023/3/1", 367},
                 {"2024/3/2", 1},  // a first day after today
                 {"2030/1/1", 1}, {"", 1},          {"0", 1},         {"yesterday", 1}};
    for (const auto& c : cases) EXPECT_EQ(StudyDateFor(c.first, today), c.day) << c.first;
}

// A 1080-pixel screen at 96 dpi (15 twips a pixel), its work area in pixels.
TEST(StartUpRules, TaskbarHeightIsTheStripBelowTheWorkArea) {
    const struct {
        const char* where;
        ui::Rect work;
        int height;
    } cases[] = {{"bottom, 40 pixels", {0, 0, 1920, 1040}, 40},
                 {"top", {0, 40, 1920, 1040}, 0},
                 {"left side", {60, 0, 1860, 1080}, 0},
                 {"hidden", {0, 0, 1920, 1080}, 0},
                 {"half pixels round to even", {0, 0, 1920, 1039.5}, 40},
                 {"", {0, 0, 1920, 1040.5}, 40}};
    for (const auto& c : cases) EXPECT_EQ(TaskbarHeight(1080 * 15, 15, c.work), c.height) << c.where;
    EXPECT_EQ(TaskbarHeight(1080 * 12, 12, {0, 0, 1920, 1000}), 80) << "at 120 dpi";
}

}  // namespace startup_rules_test
}  // namespace app
