// The market and fridge handlers on fixture goods: a good off the list always comes back, a wanted one
// fades into the car and reports its tag, and a fridge good glides to its place and pops.
#include "handlers/VegetableHandler.h"

#include "engine/base/Integer.h"
#include "game/handlers/HandlerFixture.h"
#include "handlers/PutVegetableHandler.h"
#include "shell/GameNotifications.h"

using engine::Point;
using engine::Rect;

namespace {

const Point kDesk(500, 400);
const Rect kCarArea(300, 50, 200, 100);  // centre (400, 100)

class VegetableHandlerTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        savedBlank = blankArea_width;
        blankArea_width = 0;
        car = makeTarget(kCarArea);
    }
    void TearDown() override {
        blankArea_width = savedBlank;
        HandlerFixture::TearDown();
    }
    float savedBlank = 0;
    engine::Sprite* car = nullptr;
    VegetableHandler handler;
};

TEST_F(VegetableHandlerTest, AGoodOffTheListAlwaysFliesBackWhereverItIsDropped) {
    TargetRectMoveItem* good = makeItem(kDesk, 4);
    handler.initWithNothing(good);
    EXPECT_FALSE(good->isVisible());
    for (Point drop : {Point(400, 100), Point(700, 700), Point(505, 400)}) {
        SCOPED_TRACE(testing::Message() << drop.x << ", " << drop.y);
        drag(good, {drop});
        EXPECT_FALSE(good->getTouchable());  // for the flight
        frame(13);
        EXPECT_EQ(good->getPosition(), kDesk);
        EXPECT_FALSE(good->isVisible());
        EXPECT_TRUE(good->getTouchable());
    }
    EXPECT_TRUE(posts.empty());
}

TEST_F(VegetableHandlerTest, AWantedGoodFadesIntoTheCarReportsItsTagAndIsBackSoonAfter) {
    struct Case {
        int resourceType;
        Point intoCar;
    };
    for (const Case& c : {Case{0, Point(320, 180)}, Case{1, Point(240, 260)}}) {
        SCOPED_TRACE(c.resourceType);
        resourceType = c.resourceType;
        posts.clear();
        VegetableHandler fresh;
        TargetRectMoveItem* good = makeItem(kDesk, 7);
        fresh.init(good, car);
        drag(good, {Point(400, 100)});
        EXPECT_FALSE(good->getTouchable());  // for the flight into the car: one drop, one count
        frame(12);
        EXPECT_EQ(good->getPosition(), c.intoCar);
        EXPECT_EQ(good->getOpacity(), 0);
        ASSERT_EQ(postedNames(), GameNotifications::updateHintData);
        auto* tag = dynamic_cast<engine::Integer*>(posts[0].object.get());
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->getValue(), 7);
        frame(13);
        EXPECT_EQ(good->getPosition(), kDesk);
        EXPECT_FALSE(good->isVisible());
        EXPECT_EQ(good->getOpacity(), 255);
        EXPECT_TRUE(good->getTouchable());
        good->removeFromParent();
    }
}

TEST_F(VegetableHandlerTest, AWantedGoodDroppedBesideTheCarFliesBackUnreported) {
    TargetRectMoveItem* good = makeItem(kDesk, 2);
    handler.init(good, car);
    drag(good, {Point(700, 300)});
    frame(13);
    EXPECT_EQ(good->getPosition(), kDesk);
    EXPECT_TRUE(posts.empty());
}

// Tapped again on its way into the car, the good is not dropped a second time: the shop counts it once
// (a second count would take the car away from a good that no longer has it).
TEST_F(VegetableHandlerTest, AGoodTappedAgainOnItsWayIntoTheCarCountsOnce) {
    TargetRectMoveItem* good = makeItem(kDesk, 3);
    handler.init(good, car);
    drag(good, {Point(400, 100)});
    for (int f = 0; f < 12; f += 3) {
        frame(3);
        const Point at = good->convertToWorldSpace(Point(20, 20));
        touch(Phase::Began, at);
        touch(Phase::Ended, at);
    }
    frame(30);
    EXPECT_EQ(postedNames(), GameNotifications::updateHintData);
    EXPECT_EQ(good->getPosition(), kDesk);
    EXPECT_TRUE(good->getTouchable());
}

// The good's layer fills the content box, whose corner lies at both blank margins; the margins are in
// the screen's own units, HD or not, so the good lands under the finger on every screen.
TEST_F(VegetableHandlerTest, AGrabShowsTheGoodUnderTheFingerAtOnce) {
    struct Case {
        int resourceType;
        Point margins;
    };
    const Point offset(15, -10);
    for (const Case& c : {Case{0, Point(0, 0)}, Case{0, Point(32, 0)}, Case{1, Point(32, 0)},
                          Case{0, Point(0, 40)}, Case{1, Point(64, 40)}}) {
        SCOPED_TRACE(testing::Message() << c.resourceType << " " << c.margins.x << " " << c.margins.y);
        resourceType = c.resourceType;
        engine::Node* contentBox = engine::Node::create();
        contentBox->setPosition(c.margins);
        scene->addChild(contentBox);
        VegetableHandler fresh;
        TargetRectMoveItem* good = makeItem(kDesk, 1);
        good->retain();
        good->removeFromParent();
        contentBox->addChild(good);
        good->release();
        fresh.initWithNothing(good);
        const Point finger = kDesk + c.margins + offset;
        touch(Phase::Began, finger);
        EXPECT_TRUE(good->isVisible());
        EXPECT_EQ(good->getPosition(), kDesk + offset);
        touch(Phase::Cancelled, finger);
        contentBox->removeFromParent();
    }
}

class PutVegetableHandlerTest : public HandlerFixture {
protected:
    PutVegetableHandler handler;
};

TEST_F(PutVegetableHandlerTest, AGoodDroppedOutsideItsPlaceFliesBackAndStaysGrabbable) {
    TargetRectMoveItem* good = makeItem(Point(287, 200));
    handler.init(good, nullptr, Rect(600, 400, 100, 100));
    handler.setTargetPosition(Point(650, 450));
    drag(good, {Point(500, 300)});
    EXPECT_TRUE(good->getTouchable());
    frame(13);
    EXPECT_EQ(good->getPosition(), Point(287, 200));
    EXPECT_TRUE(posts.empty());
}

TEST_F(PutVegetableHandlerTest, AGoodDroppedInItsPlaceGlidesThereAndPopsBeforeTheNextComes) {
    TargetRectMoveItem* good = makeItem(Point(287, 200));
    handler.init(good, nullptr, Rect(600, 400, 100, 100));
    handler.setTargetPosition(Point(655, 470));
    drag(good, {Point(610, 410)});
    EXPECT_FALSE(good->getTouchable());
    seconds(0.3);
    EXPECT_EQ(good->getPosition(), Point(655, 470));
    seconds(0.1);
    EXPECT_FLOAT_EQ(good->getScale(), 1.1f);
    EXPECT_TRUE(posts.empty());
    seconds(0.1);
    EXPECT_FLOAT_EQ(good->getScale(), 1.0f);
    EXPECT_EQ(postedNames(), GameNotifications::showNextItem);
}

}  // namespace
