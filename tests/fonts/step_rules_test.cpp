// The widest-row rule of the word list's columns and the bound of a font step.
#include "fonts/step_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace fonts {
namespace step_rules_test {

TEST(StepRules, WidestRowTakesTheFirstOfTheWidestAndRowOneWhenNoneIsWiderThanTheTemplate) {
    const struct {
        std::vector<double> widths;  // template first
        int row;
    } cases[] = {
        {{100, 300, 500, 400}, 2},
        {{100, 500, 300, 500}, 1},  // a tie: the lower-numbered row
        {{100, 300, 500, 500}, 2},
        {{900, 300, 500}, 1},  // the template is wider than every row
        {{300, 300}, 1},       // as wide as the template only
        {{100}, 1},            // no rows at all
    };
    for (const auto& c : cases) EXPECT_EQ(WidestRow(c.widths), c.row) << ::testing::PrintToString(c.widths);
}

TEST(StepRules, AStepIsTakenOnlyWhenEverySizeStaysAboveZero) {
    const struct {
        std::vector<double> sizes;
        double step;
        bool taken;
    } cases[] = {
        {{9, 14.25, 3.5}, -3, true},
        {{9, 14.25, 3}, -3, false},  // one would reach 0
        {{9, 2.4}, -2.4, false},
        {{9, 2.5}, -2.4, true},
        {{1, 2000}, +3, true},  // no upper bound
        {{}, -3, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepKeepsPositive(c.sizes, c.step), c.taken) << ::testing::PrintToString(c.sizes) << " " << c.step;
}

}  // namespace step_rules_test
}  // namespace fonts
