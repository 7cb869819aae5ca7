// The pick handler's two types on fixture items: a paper ball thrown into the bedroom bin, a dirty plate
// put on its stack of the dining tray; what each does when it misses; and that each acts on the item it
// is given.
#include "handlers/PickDishHandler.h"

#include "game/handlers/HandlerFixture.h"
#include "shell/GameNotifications.h"

using engine::Point;
using engine::Rect;

namespace {

const Rect kContainerArea(300, 300, 100, 100);
const Point kStart(600, 500);

class PickDishHandlerTest : public HandlerFixture {
protected:
    void setUpItem(PickHandlerType type) {
        container = makeTarget(kContainerArea);
        item = makeItem(kStart, 2);
        handler.init(item, container, type);
    }

    PickDishHandler handler;
    engine::Sprite* container = nullptr;
    TargetRectMoveItem* item = nullptr;
};

struct PickCase {
    PickHandlerType type;
    const char* name;
    double duration;     // of the drop animation
    Point endsAt;        // where the item ends
    const char* posted;  // when it is over
    std::vector<const char*> sounds;
};

class PickDroppedTest : public PickDishHandlerTest, public testing::WithParamInterface<PickCase> {};

TEST_P(PickDroppedTest, DroppedInItsContainerTheItemGoesInAndTheLayerIsToldOnceAtTheEnd) {
    const PickCase& c = GetParam();
    setUpItem(c.type);
    touch(Phase::Began, kStart);
    EXPECT_EQ(item->getZOrder(), 2) << "lifted above the others while held";
    touch(Phase::Moved, Point(350, 350));
    touch(Phase::Ended, Point(350, 350));
    EXPECT_FALSE(item->getTouchable());
    seconds(c.duration - 0.05);
    EXPECT_TRUE(posts.empty()) << "not before the animation is over";
    seconds(0.1);
    ASSERT_EQ(postedNames(), c.posted);
    EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(item->getPosition().fuzzyEquals(c.endsAt, 0.01f));
    std::vector<std::string> expected(c.sounds.begin(), c.sounds.end());
    EXPECT_EQ(playedEffects(), expected);
    EXPECT_FLOAT_EQ(container->getScale(), 1.0f);
    seconds(1);
    EXPECT_EQ(posts.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Types, PickDroppedTest,
    testing::Values(
        // The ball jumps into the bin's mouth; a quarter second in it drops behind the front half.
        PickCase{kPickBedroomSpitball,
                 "ball",
                 0.5,
                 Point(171.5f, 84),
                 GameNotifications::bedroomPickCount,
                 {"Sounds/clean/paper.mp3"}},
        // The plate vanishes onto the stack, which bumps (0.95 back to 1 in 0.1 s).
        PickCase{kPickDiningDish,
                 "plate",
                 0.1,
                 Point(350, 350),
                 GameNotifications::diningPickCount,
                 {"Sounds/kitchen/dish_put1.mp3"}}),
    [](const testing::TestParamInfo<PickCase>& c) { return std::string(c.param.name); });

TEST_F(PickDishHandlerTest, TheBallDropsBehindTheBinsFrontAQuarterSecondIntoItsJump) {
    setUpItem(kPickBedroomSpitball);
    drag(item, {Point(350, 350)});
    seconds(0.2);
    EXPECT_EQ(item->getZOrder(), 2);
    EXPECT_TRUE(playedEffects().empty());
    seconds(0.1);
    EXPECT_EQ(item->getZOrder(), 1);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Sounds/clean/paper.mp3"});
}

TEST_F(PickDishHandlerTest, TheStackBumpsWhenAPlateLandsOnIt) {
    setUpItem(kPickDiningDish);
    drag(item, {Point(350, 350)});
    EXPECT_FLOAT_EQ(container->getScale(), 0.95f);
    EXPECT_FALSE(item->isVisible());
}

// Missed: the ball lies where it fell, flat on the floor, and may be picked again; the plate flies home
// and sinks back to the table's level there. Neither tells the layer anything.
TEST_F(PickDishHandlerTest, AMissLeavesTheItemPlayableAndTellsNobody) {
    struct Case {
        PickHandlerType type;
        int zAfterRelease;
        int zAtHome;
    };
    for (const Case& c : {Case{kPickBedroomSpitball, 0, 0}, Case{kPickDiningDish, 2, 0}}) {
        SCOPED_TRACE(c.type);
        setUpItem(c.type);
        drag(item, {Point(700, 600)});
        EXPECT_EQ(item->getZOrder(), c.zAfterRelease);
        EXPECT_TRUE(item->getTouchable());
        item->backToStartLocation();
        seconds(1);
        EXPECT_EQ(item->getZOrder(), c.zAtHome);
        EXPECT_TRUE(item->isVisible());
        EXPECT_TRUE(posts.empty());
        item->removeFromParent();
        container->removeFromParent();
    }
}

// A layer may give the handler its next item while the last one is still on its way: each ends where it
// was going and only the one dropped is touched.
TEST_F(PickDishHandlerTest, GivenTheNextItemMidJumpTheFirstBallStillLandsAndTheNextStaysPut) {
    setUpItem(kPickBedroomSpitball);
    drag(item, {Point(350, 350)});
    seconds(0.1);
    TargetRectMoveItem* next = makeItem(Point(800, 500), 3);
    handler.init(next, container, kPickBedroomSpitball);
    seconds(0.5);
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(item->getZOrder(), 1);
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->getPosition(), Point(800, 500));
    EXPECT_EQ(next->getZOrder(), 0);
    EXPECT_EQ(postedNames(), GameNotifications::bedroomPickCount);
}

}  // namespace
