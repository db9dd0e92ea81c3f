// The sentence loop on libmpv with null output: each play stops just after the sentence
// end and the sentence repeats.
#include <gtest/gtest.h>

#include "real_engine_fixture.h"

namespace audio::real_engine {
namespace {

TEST(RealEngine, SentenceStopsWithin50MsAfterItsEndAndRepeats) {
    const auto stops = MeasureStops(1.0, 2.5, 3);
    if (!stops) GTEST_SKIP() << "espeak-ng, lame or libmpv not usable here";
    ASSERT_EQ(stops->size(), 3u);  // three plays: the sentence repeated
    for (double ms : *stops) {
        EXPECT_GE(ms, 0.0);
        EXPECT_LE(ms, 50.0);
    }
}

}  // namespace
}  // namespace audio::real_engine
