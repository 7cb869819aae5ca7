// The frame loop on the shared headless context: simulated time, limits, and drawing only when looked at.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessContext.h"

namespace {

using engine::Clock;
using engine::FrameLoop;

// The director is shared by the whole process, so each test starts it on an empty scene and resets
// it afterwards, even when the test has ended it.
class FrameLoopGLTest : public testing::Test {
protected:
    void SetUp() override { engine::Director::getInstance()->runWithScene(engine::Scene::create()); }
    void TearDown() override { engine::Director::getInstance()->reset(); }
};

TEST_F(FrameLoopGLTest, SixtyHeadlessFramesAdvanceTheClockByExactlyOneSecond) {
    ASSERT_EQ(Clock::instance().mode(), Clock::Mode::Simulated);
    FrameLoop loop(HeadlessContext::backend());
    loop.setFrameLimit(60);
    // Earlier tests may already have moved the shared clock, so only the difference from here
    // counts.
    const int64_t start = Clock::instance().simulatedMicros();
    EXPECT_EQ(loop.run(), FrameLoop::StopReason::FrameLimit);
    EXPECT_EQ(loop.framesRun(), 60u);
    EXPECT_EQ(Clock::instance().simulatedMicros() - start, 1000000);
    EXPECT_DOUBLE_EQ(loop.elapsed(), 1.0);
}

TEST_F(FrameLoopGLTest, TimeLimitCountsSimulatedSeconds) {
    FrameLoop loop(HeadlessContext::backend());
    loop.setTimeLimit(2.5);
    const int64_t start = Clock::instance().simulatedMicros();
    EXPECT_EQ(loop.run(), FrameLoop::StopReason::TimeLimit);
    // At 60 frames a second, 2.5 seconds take 150 frames.
    EXPECT_EQ(loop.framesRun(), 150u);
    EXPECT_EQ(Clock::instance().simulatedMicros() - start, 2500000);
}

TEST_F(FrameLoopGLTest, OnlyTheLookedAtFramesAreDrawn) {
    FrameLoop loop(HeadlessContext::backend());
    // step() returns whether it drew: not by default, yes when asked for this frame, and yes
    // without asking once every frame is to be drawn.
    EXPECT_FALSE(loop.step());
    EXPECT_TRUE(loop.step(true));
    loop.setDrawEveryFrame(true);
    EXPECT_TRUE(loop.step());
}

TEST_F(FrameLoopGLTest, ScreenshotIsTheLastFrameAtTheFrameSize) {
    FrameLoop loop(HeadlessContext::backend());
    loop.setFrameLimit(3);
    loop.setCaptureLastFrame(true);
    loop.run();
    // Has to be an ASSERT, as the lines below dereference the frame.
    ASSERT_NE(loop.lastFrame(), nullptr);
    EXPECT_EQ(loop.lastFrame()->getWidth(), HeadlessContext::kWidth);
    EXPECT_EQ(loop.lastFrame()->getHeight(), HeadlessContext::kHeight);
}

TEST_F(FrameLoopGLTest, StoppedAnimationMovesNoTime) {
    engine::Director::getInstance()->stopAnimation();
    FrameLoop loop(HeadlessContext::backend());
    // With time standing still a time limit could not be reached, so frames are what end this run.
    loop.setFrameLimit(10);
    const int64_t start = Clock::instance().simulatedMicros();
    loop.run();
    EXPECT_EQ(Clock::instance().simulatedMicros(), start);
    engine::Director::getInstance()->startAnimation();
}

TEST_F(FrameLoopGLTest, EndedDirectorStopsTheLoop) {
    engine::Director::getInstance()->end();
    FrameLoop loop(HeadlessContext::backend());
    // Only a fallback: if the ended director were not noticed, the loop would stop after 10 frames
    // with FrameLimit instead of running on.
    loop.setFrameLimit(10);
    EXPECT_EQ(loop.run(), FrameLoop::StopReason::Ended);
    EXPECT_EQ(loop.framesRun(), 0u);
}

}  // namespace
