// The position handler on fixture items: where each type puts a placed item and what it tells the layer,
// how missed items fall away or fly back, the detergent's hop and pouring, and the HD coordinates.
#include "handlers/PositionItemHandler.h"

#include <algorithm>

#include "engine/base/RefPtr.h"
#include "game/handlers/HandlerFixture.h"
#include "shell/GameNotifications.h"
#include "shell/SoundUtil.h"

using engine::Point;
using engine::Rect;

namespace {

const Rect kTargetArea(300, 300, 100, 100);  // centre (350, 350)
const Point kStart(100, 100);

class PositionItemHandlerTest : public HandlerFixture {
protected:
    TargetRectMoveItem* setUpItem(PositionHandlerType type, int tag = 1) {
        target = makeTarget(kTargetArea);
        item = makeItem(kStart, tag);
        handler.init(item, target, type);
        return item;
    }
    bool isNegativeClip(const std::string& path) const {
        const auto& clips = SoundUtil::kNegativeClips;
        return std::find(clips.begin(), clips.end(), path) != clips.end();
    }

    PositionItemHandler handler;
    engine::Sprite* target = nullptr;
    TargetRectMoveItem* item = nullptr;
};

struct PlacedCase {
    PositionHandlerType type;
    int tag;
    int resourceType;
    Point expectedAt;  // where the item ends; the target's centre for the types that go there
    std::string posts;
    const char* sound;  // "" for none
    int z;
    double duration = 0.5;  // of the placing animation
};

class PositionPlacedTest : public PositionItemHandlerTest, public testing::WithParamInterface<PlacedCase> {};

TEST_P(PositionPlacedTest, ReleasedOverItsTargetTheItemIsPlacedAndTheLayerTold) {
    const PlacedCase& c = GetParam();
    resourceType = c.resourceType;
    setUpItem(c.type, c.tag);
    drag(item, {Point(350, 350)});
    EXPECT_FALSE(item->getTouchable());
    EXPECT_TRUE(handler.isPlaced());
    seconds(c.duration - 0.05);
    const size_t postsBefore = posts.size();
    seconds(0.2);
    EXPECT_EQ(item->getPosition(), c.expectedAt);
    EXPECT_EQ(postedNames(), c.posts);
    EXPECT_EQ(posts.size(), postsBefore + 1) << "the notification comes at the end of the animation";
    EXPECT_EQ(posts.back().object.get() != nullptr, c.type <= kPositionPlate) << "placed marker";
    const std::vector<std::string> sounds = playedEffects();
    if (*c.sound) {
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0], c.sound);
    } else {
        EXPECT_TRUE(sounds.empty());
    }
    EXPECT_EQ(item->getZOrder(), c.z);
    EXPECT_FALSE(item->getTouchable());
}

INSTANTIATE_TEST_SUITE_P(
    Types, PositionPlacedTest,
    testing::Values(
        PlacedCase{kPositionDiningDish, 1, 0, Point(350, 350),
                   joinedNames({GameNotifications::dismissTray, GameNotifications::showNextDish}),
                   "Sounds/kitchen/dish_put.mp3", 0},
        PlacedCase{kPositionPlate, 1, 0, Point(350, 350),
                   joinedNames({GameNotifications::dismissHand, GameNotifications::showNextPlate}),
                   "Sounds/kitchen/dish_put1.mp3", 0, 0.1},
        PlacedCase{kPositionDirtyClothes, 1, 0, Point(350, 350), GameNotifications::nextDirtyClothes,
                   "Sounds/wash/clothes_into_washmachine.mp3", 2},
        PlacedCase{kPositionCleanedClothes, 1, 0, Point(350, 350), GameNotifications::nextCleanedClothes,
                   "Sounds/wash/clothes_into_washmachine.mp3", 1},
        PlacedCase{kPositionIronClothes, 1, 0, Point(400, 444), GameNotifications::beginIronClothes, "", 1},
        PlacedCase{kPositionIronClothes, 1, 1, Point(800, 888), GameNotifications::beginIronClothes, "", 1},
        PlacedCase{kPositionIronedClothes, 4, 0, Point(574, 188.5f), GameNotifications::nextIronClothes,
                   "Sounds/purchase/put.mp3", 0},
        PlacedCase{kPositionIronedClothes, 5, 0, Point(771, 188.5f), GameNotifications::nextIronClothes,
                   "Sounds/purchase/put.mp3", 0},
        PlacedCase{kPositionIronedClothes, 1, 1, Point(1148, 377), GameNotifications::nextIronClothes,
                   "Sounds/purchase/put.mp3", 0}));

TEST_F(PositionItemHandlerTest, DirtyClothesSpinFadeAndShrinkIntoTheDrum) {
    setUpItem(kPositionDirtyClothes);
    drag(item, {Point(350, 350)});
    seconds(0.6);
    EXPECT_EQ(item->getOpacity(), 0);
    EXPECT_FLOAT_EQ(item->getScale(), 0.01f);
    EXPECT_FLOAT_EQ(item->getRotation(), 1080);
}

// The plate stays to be seen, standing in its outline wherever on the place it was let go.
TEST_F(PositionItemHandlerTest, APlacedPlateStandsInItsPlaceAndThePlaceBumps) {
    setUpItem(kPositionPlate);
    drag(item, {Point(330, 385)});
    EXPECT_TRUE(item->isVisible());
    EXPECT_FALSE(item->getTouchable());
    EXPECT_TRUE(
        item->getParent()->convertToWorldSpace(item->getPosition()).fuzzyEquals(Point(350, 350), 0.01f));
    EXPECT_FLOAT_EQ(target->getScale(), 0.95f);
    seconds(0.2);
    EXPECT_FLOAT_EQ(target->getScale(), 1.0f);
    EXPECT_EQ(postedNames(), joinedNames({GameNotifications::dismissHand, GameNotifications::showNextPlate}));
}

// A food or plate released outside its spot falls 700 points (1400 in HD) in 0.2 s, is removed, and the
// layer hears of it with a null object.
TEST_F(PositionItemHandlerTest, FoodAndPlatesReleasedOutsideFallAwayAndAreRemoved) {
    struct Case {
        PositionHandlerType type;
        int resourceType;
        std::string posts;
        float fall;
    };
    const Case cases[] = {
        {kPositionDiningDish, 0,
         joinedNames({GameNotifications::dismissTray, GameNotifications::showNextDish}), 700},
        {kPositionPlate, 0, joinedNames({GameNotifications::dismissHand, GameNotifications::showNextPlate}),
         700},
        {kPositionDiningDish, 1,
         joinedNames({GameNotifications::dismissTray, GameNotifications::showNextDish}), 1400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " HD " << c.resourceType);
        posts.clear();
        audio->clearRecords();
        resourceType = c.resourceType;
        PositionItemHandler fresh;
        engine::Sprite* spot = makeTarget(kTargetArea);
        engine::RefPtr<TargetRectMoveItem> food = makeItem(kStart);
        fresh.init(food.get(), spot, c.type);
        drag(food.get(), {Point(200, 150)});
        EXPECT_FALSE(food->getTouchable());
        EXPECT_FALSE(fresh.isPlaced());
        seconds(0.15);
        EXPECT_NE(food->getParent(), nullptr);
        EXPECT_EQ(postedNames().find("show"), std::string::npos);
        seconds(0.1);
        EXPECT_EQ(food->getPosition(), Point(200, 150 - c.fall));
        EXPECT_EQ(food->getParent(), nullptr);
        EXPECT_EQ(fresh.getTargetRectMoveItem(), nullptr);
        EXPECT_EQ(postedNames(), c.posts);
        EXPECT_EQ(posts.back().object.get(), nullptr);
        const std::vector<std::string> sounds = playedEffects();
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_TRUE(isNegativeClip(sounds[0])) << sounds[0];
        spot->removeFromParent();
    }
}

TEST_F(PositionItemHandlerTest, EveryGrabOfAFoodPostsDismissTrayAlsoAfterAFall) {
    setUpItem(kPositionDiningDish);
    drag(item, {Point(200, 150)});
    seconds(0.3);
    // The layer serves the same food again with a new item.
    TargetRectMoveItem* again = makeItem(kStart);
    handler.init(again, target, kPositionDiningDish);
    drag(again, {Point(350, 350)});
    seconds(0.6);
    EXPECT_EQ(postedNames(), joinedNames({GameNotifications::dismissTray, GameNotifications::showNextDish,
                                          GameNotifications::dismissTray, GameNotifications::showNextDish}));
    EXPECT_EQ(posts[1].object.get(), nullptr);
    EXPECT_NE(posts[3].object.get(), nullptr);
}

// The other types fly back in 0.2 s and only then become touchable again, with the z-order of their type.
TEST_F(PositionItemHandlerTest, OtherItemsReleasedOutsideFlyBackAndOnlyThenCanBeGrabbed) {
    struct Case {
        PositionHandlerType type;
        int zAfter;
    };
    const Case cases[] = {{kPositionDirtyClothes, 1},
                          {kPositionCleanedClothes, 2},
                          {kPositionIronClothes, 2},  // keeps the z-order of its grab
                          {kPositionIronedClothes, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PositionItemHandler fresh;
        TargetRectMoveItem* clothes = makeItem(kStart, 1);
        fresh.init(clothes, makeTarget(kTargetArea), c.type);
        drag(clothes, {Point(200, 150)});
        EXPECT_EQ(clothes->getState(), kItemStateBacking);
        frame(6);
        EXPECT_FALSE(clothes->getTouchable());
        const int zInFlight = clothes->getZOrder();
        touch(Phase::Began, clothes->getPosition());  // declined: untouchable in flight
        touch(Phase::Ended, clothes->getPosition());
        EXPECT_EQ(clothes->getZOrder(), zInFlight);
        frame(7);
        EXPECT_EQ(clothes->getPosition(), kStart);
        EXPECT_TRUE(clothes->getTouchable());
        EXPECT_EQ(clothes->getZOrder(), c.zAfter);
        EXPECT_FALSE(fresh.isPlaced());
        clothes->removeFromParent();
    }
    EXPECT_TRUE(posts.empty());
}

TEST_F(PositionItemHandlerTest, GrabbedClothesAndDetergentComeToTheFront) {
    for (PositionHandlerType type :
         {kPositionDirtyClothes, kPositionDetergent, kPositionIronClothes, kPositionIronedClothes}) {
        SCOPED_TRACE(type);
        PositionItemHandler fresh;
        TargetRectMoveItem* thing = makeItem(kStart, 1);
        fresh.init(thing, makeTarget(kTargetArea), type);
        touch(Phase::Began, kStart);
        EXPECT_EQ(thing->getZOrder(), 2);
        touch(Phase::Cancelled, kStart);
        thing->removeFromParent();
    }
}

TEST_F(PositionItemHandlerTest, DetergentDroppedOutsideHopsUntilGrabbedAgain) {
    setUpItem(kPositionDetergent);
    drag(item, {Point(200, 150)});
    frame(12);  // flown back: the hop loop starts
    EXPECT_TRUE(item->getTouchable());
    EXPECT_EQ(item->getNumberOfRunningActions(), 1u);
    auto heightAfter = [this](double s) {
        seconds(s);
        return item->getPositionY() - kStart.y;
    };
    EXPECT_NEAR(heightAfter(0.3), 20, 0.01);  // the top of the first hop
    EXPECT_NEAR(heightAfter(0.3), 0, 0.01);
    EXPECT_NEAR(heightAfter(0.3), 20, 0.01);     // the second hop
    EXPECT_NEAR(heightAfter(0.3 + 3), 0, 0.01);  // then the 3 s pause: 4.2 s a round
    EXPECT_NEAR(heightAfter(0.3), 20, 0.01);     // the next round
    touch(Phase::Began, item->getPosition());
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);  // the grab ends the loop at once
    touch(Phase::Cancelled, item->getPosition());
}

TEST_F(PositionItemHandlerTest, DetergentOverTheWasherPoursOnceAndStaysHome) {
    setUpItem(kPositionDetergent);
    drag(item, {Point(350, 350)});
    seconds(0.5);
    EXPECT_EQ(item->getPosition(), Point(510, 610));
    seconds(0.5);
    EXPECT_FLOAT_EQ(item->getRotation(), 100);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Sounds/wash/laundry_liquid_use.mp3"});
    seconds(3.5 + 0.45);
    EXPECT_TRUE(posts.empty());
    seconds(0.1);
    EXPECT_FLOAT_EQ(item->getRotation(), 0);
    EXPECT_EQ(postedNames(), GameNotifications::unlockWashMenu);
    seconds(0.5);  // the fly-back home
    EXPECT_EQ(item->getPosition(), kStart);
    EXPECT_FALSE(item->getTouchable());
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);  // no hop after the pouring
    EXPECT_EQ(postedNames(), GameNotifications::unlockWashMenu);
}

// The laundry and ironing layers give one handler its next item while the last one may still be moving:
// each animation ends on the item that was dropped, with the type it was dropped as.
TEST_F(PositionItemHandlerTest, GivenTheNextItemMidAnimationTheHandlerFinishesTheFirstAndLeavesTheNextAlone) {
    setUpItem(kPositionDirtyClothes, 1);
    drag(item, {Point(350, 350)});
    seconds(0.2);
    TargetRectMoveItem* next = makeItem(Point(700, 100), 2);
    next->setTouchable(false);
    handler.init(next, target, kPositionCleanedClothes);
    seconds(0.4);
    EXPECT_EQ(item->getOpacity(), 0);
    EXPECT_FLOAT_EQ(item->getScale(), 0.01f);
    EXPECT_EQ(postedNames(), GameNotifications::nextDirtyClothes) << "told as what it was dropped as";
    EXPECT_EQ(next->getOpacity(), 255);
    EXPECT_FLOAT_EQ(next->getScale(), 1.0f);
    EXPECT_EQ(next->getPosition(), Point(700, 100));
}

TEST_F(PositionItemHandlerTest, AnItemFlyingHomeWhenTheNextIsGivenIsTheOneMadeTouchableOnArrival) {
    setUpItem(kPositionDirtyClothes, 1);
    drag(item, {Point(700, 700)});  // missed: it flies home, untouchable until it is there
    EXPECT_FALSE(item->getTouchable());
    TargetRectMoveItem* next = makeItem(Point(700, 100), 2);
    next->setTouchable(false);
    handler.init(next, target, kPositionDirtyClothes);
    seconds(1.5);
    EXPECT_EQ(item->getPosition(), kStart);
    EXPECT_TRUE(item->getTouchable());
    EXPECT_EQ(item->getZOrder(), 1);
    EXPECT_FALSE(next->getTouchable());
}

// The object that says "placed" is one object of the process: an observer keeping it past the handler's
// life keeps a live object, and every handler posts the same one.
TEST_F(PositionItemHandlerTest, ThePlacedObjectIsOneObjectThatOutlivesEveryHandler) {
    engine::RefPtr<engine::Ref> kept;
    {
        PositionItemHandler shortLived;
        engine::Sprite* spot = makeTarget(kTargetArea);
        TargetRectMoveItem* food = makeItem(kStart, 1);
        shortLived.init(food, spot, kPositionDiningDish);
        drag(food, {Point(350, 350)});
        seconds(0.6);
        ASSERT_EQ(posts.size(), 2u);
        kept = posts.back().object;
        food->removeFromParent();  // its actions, holding the handler, go with it
    }
    ASSERT_NE(kept.get(), nullptr);
    EXPECT_EQ(kept.get(), PositionItemHandler::placedMarker());
    EXPECT_GE(kept->getReferenceCount(), 2u) << "the process's own reference and ours";
    posts.clear();
    setUpItem(kPositionPlate);
    drag(item, {Point(350, 350)});
    seconds(0.2);
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts.back().object.get(), kept.get());
}

}  // namespace
