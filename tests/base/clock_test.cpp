#include "base/clock.h"

#include <gtest/gtest.h>

TEST(ManualClock, MovesOnlyWhenTold) {
    base::ManualClock c;
    EXPECT_EQ(c.NowMs(), 0);
    c.Advance(10);
    c.Advance(15);
    EXPECT_EQ(c.NowMs(), 25);
    c.Set(1000);
    EXPECT_EQ(c.NowMs(), 1000);
}

TEST(SteadyClock, NeverGoesBack) {
    base::SteadyClock c;
    auto a = c.NowMs();
    auto b = c.NowMs();
    EXPECT_GE(b, a);
}
