#include "engine/event/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Scheduler;

constexpr float kStep = 1 / 60.0f;

struct TimerCase {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    std::vector<int> expectedFrames;  // the frames (1-based, of 1/60 s) on which it is called, over 60 frames
};

class SchedulerTimerTest : public testing::TestWithParam<TimerCase> {};

TEST_P(SchedulerTimerTest, CallsOnTheExpectedFrames) {
    const TimerCase& c = GetParam();
    Scheduler scheduler;
    int target = 0;
    int frame = 0;
    std::vector<int> calls;
    scheduler.schedule([&](float) { calls.push_back(frame); }, &target, "t", c.interval, c.repeat, c.delay,
                       false);
    for (frame = 1; frame <= 60; ++frame) scheduler.update(kStep);
    EXPECT_EQ(calls, c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerTimerTest,
    testing::Values(
        TimerCase{"EveryFrameTwiceMore", 0, 2, 0, {1, 2, 3}},
        TimerCase{"EveryTenthOfASecond",
                  0.1f,
                  Scheduler::kRepeatForever,
                  0,
                  {6, 12, 18, 24, 30, 36, 42, 48, 54, 60}},
        TimerCase{"OnceAfterHalfASecond", 0, 0, 0.5f, {30}},
        TimerCase{"AfterADelayThenEveryQuarter", 0.25f, 1, 0.5f, {30, 45}},
        TimerCase{"IntervalAndRepeatAfterDelay", 0.2f, Scheduler::kRepeatForever, 0.25f, {15, 27, 39, 51}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SchedulerTest, PausedTargetsWaitAndUnscheduledTimersStopAtOnce) {
    Scheduler scheduler;
    int a = 0, b = 0;
    int aCalls = 0, bCalls = 0;
    scheduler.schedule([&](float) { ++aCalls; }, &a, "tick", 0, Scheduler::kRepeatForever, 0, true);
    // b's first timer drops a's timer and b's second one in the same update.
    scheduler.schedule(
        [&](float) {
            ++bCalls;
            scheduler.unscheduleAllForTarget(&a);
            scheduler.unschedule("second", &b);
        },
        &b, "first", 0, Scheduler::kRepeatForever, 0, false);
    scheduler.schedule([&](float) { bCalls += 100; }, &b, "second", 0, Scheduler::kRepeatForever, 0, false);
    scheduler.update(kStep);
    EXPECT_EQ(aCalls, 0);  // paused
    EXPECT_EQ(bCalls, 1);  // the second timer was dropped before its turn
    scheduler.resumeTarget(&a);
    scheduler.update(kStep);
    EXPECT_EQ(aCalls, 0);
    EXPECT_FALSE(scheduler.isScheduled("tick", &a));
    EXPECT_TRUE(scheduler.isScheduled("first", &b));
}

TEST(SchedulerTest, ATimerScheduledDuringAnUpdateFirstRunsInTheNext) {
    Scheduler scheduler;
    int target = 0;
    int lateCalls = 0;
    scheduler.schedule(
        [&](float) {
            scheduler.schedule([&](float) { ++lateCalls; }, &target, "late", 0, Scheduler::kRepeatForever, 0,
                               false);
        },
        &target, "early", 0, 0, 0, false);
    scheduler.update(kStep);
    EXPECT_EQ(lateCalls, 0);
    scheduler.update(kStep);
    EXPECT_EQ(lateCalls, 1);
}

// A target whose every timer was dropped is new again: its next timer takes the paused state it is
// scheduled with, whether the drop happened inside an update or not. (A node that dies in a call-back and
// a new node allocated at its address in the same update are one target to the scheduler.)
struct ReuseCase {
    const char* name;
    bool insideUpdate;
};

class SchedulerReuseTest : public testing::TestWithParam<ReuseCase> {};

TEST_P(SchedulerReuseTest, ATargetWhoseTimersWereAllDroppedStartsAfresh) {
    Scheduler scheduler;
    int target = 0, other = 0, calls = 0;
    scheduler.schedule([](float) {}, &target, "old", 0, Scheduler::kRepeatForever, 0, true);  // paused
    auto reuse = [&] {
        scheduler.unscheduleAllForTarget(&target);
        scheduler.schedule([&](float) { ++calls; }, &target, "new", 0, Scheduler::kRepeatForever, 0, false);
    };
    if (GetParam().insideUpdate)
        scheduler.schedule([&](float) { reuse(); }, &other, "once", 0, 0, 0, false);
    else
        reuse();
    for (int i = 0; i < 3; ++i) scheduler.update(kStep);
    EXPECT_FALSE(scheduler.isTargetPaused(&target));
    EXPECT_EQ(calls, GetParam().insideUpdate ? 2 : 3);  // scheduled during the first update: from the next
}

INSTANTIATE_TEST_SUITE_P(Cases, SchedulerReuseTest,
                         testing::Values(ReuseCase{"OutsideAnUpdate", false},
                                         ReuseCase{"InsideAnUpdate", true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
