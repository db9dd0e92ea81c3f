// The sentence loop on libmpv with null output: each play stops just after the sentence
// end and the sentence repeats.
#include <gtest/gtest.h>

#include "real_engine_fixture.h"

namespace audio::real_engine {
namespace real_engine_test {

// Within 50 ms on an idle machine: the 10 ms watcher tick and the engine's position step.
// On a loaded one the watcher may look late by a turn of the loop, and the engine plays on.
TEST(RealEngine, SentenceStopsWithin50MsAfterItsEndAndRepeats) {
    const auto stops = MeasureStops(1.0, 2.5, 3);
    if (!stops) GTEST_SKIP() << "espeak-ng, lame or libmpv not usable here";
    ASSERT_EQ(stops->size(), 3u);  // three plays: the sentence repeated
    for (const SentenceStop& stop : *stops) {
        EXPECT_GE(stop.overshootMs, 0.0);
        EXPECT_LE(stop.overshootMs, 50.0 + stop.longestTurnMs) << "loop late by " << stop.longestTurnMs << " ms";
    }
}

// With the end mark the engine stops the sentence itself: where it stands is the end, the
// watcher's timing and the machine's load aside. A stop a few samples short cannot be heard.
TEST(RealEngine, TenPlaysStopWithinFiveMillisecondsOfTheEndAndNeverAMillisecondBefore) {
    const auto stops = MeasureStops(1.0, 1.45, 10);
    if (!stops) GTEST_SKIP() << "espeak-ng, lame or libmpv not usable here";
    ASSERT_EQ(stops->size(), 10u);
    for (const SentenceStop& stop : *stops) {
        EXPECT_GE(stop.engineOvershootMs, -1.0);
        EXPECT_LE(stop.engineOvershootMs, 5.0);
    }
}

}  // namespace real_engine_test
}  // namespace audio::real_engine
