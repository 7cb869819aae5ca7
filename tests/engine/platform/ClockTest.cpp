/*
 * Checks that simulated time adds up without drift and that a real clock cannot be pushed forward.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"

namespace {

TEST(ClockTest, SixtySimulatedStepsAdvanceExactlyOneSecond) {
    engine::Clock clock;
    clock.setMode(engine::Clock::Mode::Simulated);
    int64_t start = clock.simulatedMicros();
    // A step is 16666.67 microseconds; rounding each to 16667 would give 1000020 after 60 steps.
    for (int i = 0; i < 60; ++i) clock.advance(1.0 / 60.0);
    EXPECT_EQ(clock.simulatedMicros() - start, 1000000);
    for (int i = 0; i < 6000; ++i) clock.advance(1.0 / 60.0);
    EXPECT_EQ(clock.simulatedMicros() - start, 101000000);
}

TEST(ClockTest, RealClockIgnoresAdvanceAndMovesForward) {
    engine::Clock clock;
    double before = clock.now();
    clock.advance(100);
    EXPECT_LT(clock.now() - before, 50.0);
    EXPECT_GE(clock.now(), before);
}

}  // namespace
