// The bubble field: limits, the newest-first removal, the touch modes with their time rule, and the
// shrink that outlives the count.
#include "effects/BubbleNode.h"

#include "engine/render/ShaderCache.h"
#include "engine/scene/Sprite.h"
#include "game/handlers/HandlerFixture.h"
#include "game/handlers/Pictures.h"

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

// Each test gets its own node of 1024 x 768 points in the scene. The bubble picture is 20 x 20, so
// a fully grown bubble at (100, 100) covers 90 to 110 on both axes, which the hit tests below rely
// on.
class BubbleNodeGLTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        engine::ShaderCache::getInstance()->loadDefaultPrograms();
        testpictures::solid(pictures.file("bubble.png"), 20, 20);
        node = BubbleNode::create(pictures.file("bubble.png"));
        // The content size bounds the touches the node claims, so it has to cover the points the
        // tests touch.
        node->setContentSize(Size(1024, 768));
        scene->addChild(node);
    }
    // The batch the live bubbles are drawn in.
    size_t spritesOnScreen() const {
        // Sums over the children of every batch, so bubbles that have left getBubbles() but are
        // still shrinking are counted too.
        size_t count = 0;
        for (engine::Node* batch : node->getChildren()) count += batch->getChildrenCount();
        return count;
    }
    // Moves the simulated clock without running frames.
    void stepClock(int milliseconds) {
        engine::Clock& clock = engine::Clock::instance();
        clock.setSimulatedMicros(clock.simulatedMicros() + milliseconds * 1000LL);
    }

    BubbleNode* node = nullptr;
};

TEST_F(BubbleNodeGLTest, TheLimitHoldsWhileBubblesLiveAndZeroMeansNone) {
    node->setMaxBubbles(50);
    for (int i = 0; i < 51; ++i) node->addBubble(Point(10.0f * i, 100));
    EXPECT_EQ(node->getBubbleCount(), 50);
    // Removal lowers the count to 49 at once, without waiting for the shrink, so the next bubble
    // fits under the limit.
    node->removeBubble(node->getBubbles()[0].get());
    node->addBubble(Point(600, 100));
    EXPECT_EQ(node->getBubbleCount(), 50);
    // With the limit lifted, the 50 bubbles already there and 100 more make 150, even though all
    // the new ones share one point.
    node->setMaxBubbles(0);
    for (int i = 0; i < 100; ++i) node->addBubble(Point(5, 5));
    EXPECT_EQ(node->getBubbleCount(), 150);
}

TEST_F(BubbleNodeGLTest, BubblesGrowFromAlmostNothingAndFadeInUnlessOpaque) {
    for (bool transparent : {true, false}) {
        SCOPED_TRACE(transparent);
        node->setTransparent(transparent);
        node->addBubble(Point(100, 100));
        engine::Sprite* bubble = node->getBubbles().back().get();
        EXPECT_FLOAT_EQ(bubble->getScale(), 0.01f);
        // Growth is linear over half a second: halfway the scale is 0.01 + 0.99 x 0.5 = 0.505, and
        // a fading bubble's opacity is about 255 / 2.
        seconds(0.25);
        EXPECT_NEAR(bubble->getScale(), 0.505f, 0.01f);
        if (transparent) {
            EXPECT_NEAR(bubble->getOpacity(), 127, 2);
        } else {
            EXPECT_EQ(bubble->getOpacity(), 255);
        }
        seconds(0.3);
        EXPECT_FLOAT_EQ(bubble->getScale(), 1.0f);
        EXPECT_EQ(bubble->getOpacity(), 255);
    }
}

TEST_F(BubbleNodeGLTest, OneRemovalTakesOnlyTheNewestBubbleUnderThePoint) {
    node->addBubble(Point(100, 100));
    node->addBubble(Point(105, 100));
    node->addBubble(Point(400, 100));
    seconds(0.6);
    engine::Sprite* oldest = node->getBubbles()[0].get();
    // The first two bubbles cover x from 90 to 110 and from 95 to 115, so 102 lies in both and
    // only the later one goes.
    node->removeBubble(Point(102, 100));
    ASSERT_EQ(node->getBubbleCount(), 2);
    EXPECT_EQ(node->getBubbles()[0].get(), oldest);
    // This rectangle covers just a corner of the bubble at (400, 100) and misses its centre:
    // overlapping is enough.
    node->removeBubble(Rect(390, 90, 5, 5));
    ASSERT_EQ(node->getBubbleCount(), 1);
    EXPECT_EQ(node->getBubbles()[0].get(), oldest);
}

TEST_F(BubbleNodeGLTest, AfterRemovingAllTheCountIsZeroWhileTheyStillShrinkOnScreen) {
    for (int i = 0; i < 5; ++i) node->addBubble(Point(50.0f * i, 50));
    seconds(0.6);
    node->removeAllBubble();
    EXPECT_EQ(node->getBubbleCount(), 0);
    EXPECT_EQ(spritesOnScreen(), 5u);
    seconds(0.6);
    EXPECT_EQ(spritesOnScreen(), 0u);
}

TEST_F(BubbleNodeGLTest, TouchMoves100MsApartAddEverySecondBubble) {
    std::vector<int> phases;
    node->setCallback([&phases](BubbleNode*, int* phase) { phases.push_back(*phase); });
    touch(Phase::Began, Point(100, 100));
    EXPECT_EQ(node->getBubbleCount(), 1);  // the touch itself adds one
    // The wait runs from the last bubble added: 100 ms is too short, 200 ms adds one and starts
    // the wait again, so moves 2, 4 and 6 add.
    for (int i = 1; i <= 6; ++i) {
        frame(6);  // 100 ms
        touch(Phase::Moved, Point(100.0f + 10 * i, 100));
    }
    touch(Phase::Ended, Point(160, 100));
    EXPECT_EQ(node->getBubbleCount(), 1 + 3);
    // Phase 0 is the start, 1 a move and 2 the end. The callback hears all six moves, although
    // three of them add nothing.
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 2}));
}

TEST_F(BubbleNodeGLTest, AClockThatStepsBackCountsLikeOneThatStepsForward) {
    struct Case {
        int step;  // milliseconds between the touch and the move
        int added;
    };
    // The size of the time difference decides, not its sign, so a clock set back by 200 ms does
    // not block adding.
    const Case cases[] = {{-100, 0}, {-200, 1}, {100, 0}, {200, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        touch(Phase::Began, Point(100, 100));
        // Read after the touch began, so the bubble that the touch itself adds is left out of the
        // difference.
        const int before = node->getBubbleCount();
        stepClock(c.step);
        touch(Phase::Moved, Point(120, 100));
        touch(Phase::Ended, Point(120, 100));
        EXPECT_EQ(node->getBubbleCount() - before, c.added);
    }
}

TEST_F(BubbleNodeGLTest, RemoveModeTouchesTakeBubblesAwayAndTouchOffHearsNothing) {
    node->addBubble(Point(100, 100));
    node->addBubble(Point(300, 100));
    seconds(0.6);
    node->convertMode();
    EXPECT_FALSE(node->isAddBubble());
    touch(Phase::Began, Point(100, 100));
    EXPECT_EQ(node->getBubbleCount(), 1);
    touch(Phase::Moved, Point(300, 100));  // too soon after the touch began
    EXPECT_EQ(node->getBubbleCount(), 1);
    // Ten frames are about 167 ms at 60 frames a second, long enough for the next move to act.
    frame(10);
    touch(Phase::Moved, Point(301, 100));
    EXPECT_EQ(node->getBubbleCount(), 0);
    touch(Phase::Ended, Point(301, 100));

    // Back in add mode, a touch that got through would add a bubble, so a count of zero shows that
    // it went unheard.
    node->convertMode();
    node->setTouchEnabled(false);
    touch(Phase::Began, Point(500, 500));
    touch(Phase::Ended, Point(500, 500));
    EXPECT_EQ(node->getBubbleCount(), 0);
}

TEST_F(BubbleNodeGLTest, ATouchOutsideTheNodeIsNotClaimed) {
    node->setContentSize(Size(200, 200));
    touch(Phase::Began, Point(300, 300));
    // The node is still in add mode, where a claimed touch adds a bubble as soon as it begins.
    EXPECT_EQ(node->getBubbleCount(), 0);
    touch(Phase::Ended, Point(300, 300));
}

}  // namespace
