/*
 * Checks how a ScrollView moves its container, at once or over time, and what its delegate hears.
 * The fixture builds a horizontal view, enters it by hand and attaches an OffsetRecorder;
 * runFrames() then drives the director's shared scheduler in fixed steps, so results depend on
 * frame counts and not on real time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/event/Scheduler.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/ScrollViewDelegate.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

class OffsetRecorder : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    std::vector<Point> offsets;
};

class ScrollViewTest : public testing::Test {
protected:
    void SetUp() override {
        view = ScrollView::create(Size(1024, 768));
        ASSERT_TRUE(view);
        view->setDirection(ScrollView::Direction::Horizontal);
        view->setTouchEnabled(false);
        // Four widths of 1024: the offset runs from 0 to 1024 - 4096 = -3072, where the last part
        // is in view.
        view->getContainer()->setContentSize(Size(4096, 768));
        view->setDelegate(&recorder);
        view->onEnter();
    }
    void TearDown() override {
        // Leaves the stage and drops scheduled work before the reference goes, so nothing stays
        // behind in the shared scheduler for the next test. The recorder is a fixture member and
        // outlives this call.
        view->onExit();
        view->cleanup();
        view.reset();
        AutoreleasePool::getInstance()->drain();
    }
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->getScheduler()->update(kFrame);
    }
    RefPtr<ScrollView> view;
    OffsetRecorder recorder;
};

TEST_F(ScrollViewTest, SettingTheOffsetAtOnceMovesTheContainerAndTellsTheDelegateOnce) {
    view->setContentOffset(Point(-3072, 0));
    EXPECT_EQ(view->getContainer()->getPosition(), Point(-3072, 0));
    EXPECT_EQ(recorder.offsets, std::vector<Point>{Point(-3072, 0)});
    runFrames(5);
    EXPECT_EQ(recorder.offsets.size(), 1u);
}

TEST_F(ScrollViewTest, AnAnimatedOffsetTellsTheDelegateEveryFrameAndEndsExactly) {
    view->setContentOffset(Point(-3072, 0));
    recorder.offsets.clear();
    view->setContentOffsetInDuration(Point(0, 0), 2.0f);
    EXPECT_TRUE(view->isAnimating());
    EXPECT_TRUE(recorder.offsets.empty());
    // Two seconds are 120 frames, so this stops one short of the end.
    runFrames(119);
    ASSERT_EQ(recorder.offsets.size(), 119u);
    for (size_t i = 1; i < recorder.offsets.size(); ++i)
        EXPECT_GT(recorder.offsets[i].x, recorder.offsets[i - 1].x) << "frame " << i;
    // Index 59 is the 60th frame, 1 s of 2: -3072 * 0.5 = -1536.
    EXPECT_NEAR(recorder.offsets[59].x, -1536, 1);  // linear: half way at half time
    EXPECT_LT(recorder.offsets.back().x, 0);
    runFrames(1);
    ASSERT_EQ(recorder.offsets.size(), 120u);
    EXPECT_EQ(recorder.offsets.back(), Point(0, 0));
    EXPECT_FALSE(view->isAnimating());
    runFrames(10);
    EXPECT_EQ(recorder.offsets.size(), 120u);
}

TEST_F(ScrollViewTest, TheStandardAnimationIsShortAndASetOffsetCancelsARunningOne) {
    view->setContentOffset(Point(-1024, 0), true);
    // Adding 0.5 rounds to the nearest whole frame; a plain cast could drop the last one to float
    // error.
    runFrames(static_cast<int>(ScrollView::kStandardAnimationDuration * 60 + 0.5f));
    EXPECT_EQ(view->getContentOffset(), Point(-1024, 0));
    view->setContentOffsetInDuration(Point(-2048, 0), 1.0f);
    runFrames(10);
    view->setContentOffset(Point(-500, 0));
    // Long enough for the cancelled one-second animation to have reached -2048 if it were still
    // running.
    runFrames(60);
    EXPECT_EQ(view->getContentOffset(), Point(-500, 0));
}

}  // namespace
