// The towel handler with real pictures: the rub counter, the bubbles that only land on opaque pixels of
// the dish, the sponges' own bubble pictures, the iron's steam and stars, and the end-of-stroke checks.
#include "handlers/TowelHandler.h"

#include "effects/BubbleNode.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "game/handlers/HandlerFixture.h"
#include "game/handlers/Pictures.h"
#include "shell/GameNotifications.h"
#include "shell/Util.h"

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

constexpr engine::Color4B kOpaque{200, 100, 50, 255};
constexpr engine::Color4B kClear{0, 0, 0, 0};

class TowelHandlerGLTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        engine::ShaderCache::getInstance()->loadDefaultPrograms();
        for (int n = 1; n <= 3; ++n)
            testpictures::solid(pictures.file("Content/wash_dishes/bubble_" + std::to_string(n) + ".png"), 8,
                                8);
    }

    // Moves the finger `steps` times by one point back and forth, `framesApart` frames between moves.
    void rub(int steps, Point at, int framesApart = 0) {
        for (int i = 0; i < steps; ++i) {
            touch(Phase::Moved, at + Point(static_cast<float>(i % 2), 0));
            frame(framesApart);
        }
    }

    // A 100 x 60 dish at (500, 400) whose top-left quadrant is opaque and the rest transparent, carrying
    // its dirt (the whole dish) and a bubble field with tag 3.
    engine::Sprite* makeDish() {
        const std::string path = pictures.file("dish" + std::to_string(dishes++) + ".png");
        testpictures::write(path, 100, 60, [](int x, int y) { return x < 50 && y < 30 ? kOpaque : kClear; });
        engine::Sprite* dish = engine::Sprite::create(path);
        dish->setPosition(Point(500, 400));
        scene->addChild(dish);
        dirt = engine::Sprite::create();
        dirt->setContentSize(Size(100, 60));
        dirt->setPosition(Point(50, 30));
        dish->addChild(dirt);
        bubbles = BubbleNode::create(Util::getContentFilePath("wash_dishes/bubble_1.png"));
        bubbles->setContentSize(Size(100, 60));
        bubbles->setMaxBubbles(50);
        bubbles->setTouchEnabled(false);
        dish->addChild(bubbles, 0, 3);
        return dish;
    }

    TowelHandler handler;
    engine::Sprite* dirt = nullptr;
    BubbleNode* bubbles = nullptr;
    int dishes = 0;
};

TEST_F(TowelHandlerGLTest, EightyThreeRubStepsLeaveOpacitySixTheEightyFourthHides) {
    engine::Sprite* blot = makeTarget(Rect(50, 50, 200, 200));
    TargetRectMoveItem* towel = makeItem(Point(100, 100));
    handler.init(towel, blot, kTowelDining);
    touch(Phase::Began, towel->getPosition());
    rub(83, Point(100, 100));
    EXPECT_EQ(blot->getOpacity(), 6);
    EXPECT_TRUE(blot->isVisible());
    rub(1, Point(100, 100));
    EXPECT_EQ(blot->getOpacity(), 3);
    EXPECT_FALSE(blot->isVisible());
    EXPECT_EQ(postedNames(),
              GameNotifications::diningOffHand);  // done is told only when the finger is lifted
    const Point released = towel->getPosition();
    touch(Phase::Ended, released);
    EXPECT_EQ(postedNames(),
              joinedNames({GameNotifications::diningOffHand, GameNotifications::towelWorkDone}));
    EXPECT_FALSE(towel->getTouchable());
    seconds(0.55);
    EXPECT_EQ(towel->getPosition(), released + Point(1200, 0));  // flown off to the right
}

TEST_F(TowelHandlerGLTest, RubbingOutsideEveryTargetChangesNothingAndLiftingThenReportsNothing) {
    engine::Sprite* blot = makeTarget(Rect(50, 50, 200, 200));
    TargetRectMoveItem* towel = makeItem(Point(400, 400));
    handler.init(towel, blot, kTowelDining);
    touch(Phase::Began, towel->getPosition());
    rub(100, Point(400, 400));
    touch(Phase::Ended, Point(400, 400));
    EXPECT_EQ(blot->getOpacity(), 255);
    EXPECT_EQ(handler.getRubCounter(), 255);
    EXPECT_EQ(postedNames(), GameNotifications::diningOffHand);
    EXPECT_TRUE(towel->getTouchable());
}

TEST_F(TowelHandlerGLTest, OnlyOpaquePixelsOfTheDishCountAndTheFirstRowIsTheTop) {
    engine::Sprite* dish = makeDish();
    TargetRectMoveItem* sponge = makeItem(Point(100, 100));
    handler.init(sponge, dirt, dish);
    struct Case {
        Point p;  // the dish's own coordinates, y up
        bool transparent;
    };
    const Case cases[] = {
        {{10, 50}, false},                           // top-left: opaque
        {{49.9f, 30.1f}, false}, {{10, 10}, true},   // bottom-left
        {{70, 50}, true},                            // top-right
        {{-5, 50}, false},                           // left of the picture: clamped to the first column
        {{100, 50}, true},                           // beside the picture: no pixel of the next row is read
        {{150, 50}, true},       {{10, -20}, true},  // below the last row
        {{1e30f, 1e30f}, true},
    };
    // A second sponge given the first read-back of the same dish (as the sink's sponges share one) answers
    // alike.
    TowelHandler sharing;
    sharing.init(makeItem(Point(120, 100)), dirt, dish, TowelHandler::renderDishPixels(dish));
    for (const Case& c : cases) {
        EXPECT_EQ(handler.isAtTargetTransparentPoint(c.p), c.transparent) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(sharing.isAtTargetTransparentPoint(c.p), c.transparent) << c.p.x << ", " << c.p.y;
    }
}

TEST_F(TowelHandlerGLTest, BubblesComeMoreThan100MsApartAndOnlyOverOpaquePixels) {
    engine::Sprite* dish = makeDish();
    TargetRectMoveItem* sponge = makeItem(Point(470, 410), 0, Size(10, 10));  // over the opaque quadrant
    handler.init(sponge, dirt, dish);
    touch(Phase::Began, sponge->getPosition());
    frame(5);
    rub(1, Point(470, 410));  // 83 ms after init
    frame(1);
    rub(1, Point(470, 410));  // exactly 100 ms: still too soon
    EXPECT_EQ(bubbles->getBubbleCount(), 0);
    frame(1);
    rub(1, Point(470, 410));  // 117 ms
    EXPECT_EQ(bubbles->getBubbleCount(), 1);
    EXPECT_EQ(bubbles->getBubbles()[0]->getPosition(), Point(20, 40));  // the sponge's centre on the dish
    rub(12, Point(470, 410), 3);  // a move every 50 ms: a bubble every third move
    EXPECT_EQ(bubbles->getBubbleCount(), 4);
    touch(Phase::Moved, Point(530, 380));  // over the transparent part of the dish, still inside its rect
    rub(30, Point(530, 380), 7);
    EXPECT_EQ(bubbles->getBubbleCount(), 4);
    EXPECT_EQ(dirt->getOpacity(), 255 - 3 * (3 + 12 + 1 + 30));  // the dirt fades all the same
    touch(Phase::Ended, Point(530, 380));
}

TEST_F(TowelHandlerGLTest, AFinishedSpongeStartsTheNextDishFromItsCounter) {
    engine::Sprite* dish = makeDish();
    TargetRectMoveItem* sponge = makeItem(Point(470, 410), 0, Size(10, 10));
    sponge->setTouchEndHandleType(2);
    handler.init(sponge, dirt, dish);
    drag(sponge, std::vector<Point>(86, Point(470, 410)));
    EXPECT_FALSE(dirt->isVisible());
    EXPECT_EQ(postedNames(),
              joinedNames({GameNotifications::spongeNoticeCancel, GameNotifications::spongeWorkDone}));
    EXPECT_FALSE(sponge->getTouchable());
    EXPECT_EQ(handler.getRubCounter(), 255 - 6);  // two steps after the hide, in the same stroke
    seconds(0.25);
    EXPECT_EQ(sponge->getZOrder(), 0);  // back home

    dish->removeFromParent();
    engine::Sprite* next = makeDish();
    handler.init(sponge, dirt, next);
    sponge->setTouchable(true);
    touch(Phase::Began, sponge->getPosition());
    rub(81, Point(470, 410));
    EXPECT_TRUE(dirt->isVisible());
    EXPECT_EQ(dirt->getOpacity(), 249 - 3 * 81);
    rub(1, Point(470, 410));
    EXPECT_FALSE(dirt->isVisible());
    touch(Phase::Ended, Point(470, 410));
}

TEST_F(TowelHandlerGLTest, GrabbingASpongeClearsTheBubblesAndSwitchesToItsOwnPicture) {
    engine::Sprite* dish = makeDish();
    TargetRectMoveItem* sponge = makeItem(Point(470, 410), 1, Size(10, 10));
    handler.init(sponge, dirt, dish);
    bubbles->addBubble(Point(10, 50));
    bubbles->addBubble(Point(20, 50));
    touch(Phase::Began, sponge->getPosition());
    EXPECT_EQ(bubbles->getBubbleCount(), 0);
    EXPECT_EQ(sponge->getZOrder(), 1);
    EXPECT_EQ(postedNames(), GameNotifications::spongeNoticeCancel);
    bubbles->addBubble(Point(10, 50));
    engine::Texture2D* own =
        engine::TextureCache::getInstance()->addImage(Util::getContentFilePath("wash_dishes/bubble_2.png"));
    EXPECT_EQ(bubbles->getBubbles()[0]->getTexture(), own);
    touch(Phase::Ended, sponge->getPosition());
}

TEST_F(TowelHandlerGLTest, AFinishedIronStrokeShowsStarsReportsAndStillFliesBackWithItsSound) {
    engine::Sprite* clothes = makeTarget(Rect(300, 300, 200, 150));
    engine::Sprite* wrinkles = engine::Sprite::create();
    wrinkles->setContentSize(Size(200, 150));
    clothes->addChild(wrinkles, 0, 1);
    TargetRectMoveItem* iron = makeItem(Point(400, 380));
    iron->setTouchEndHandleType(2);
    handler.init(iron, clothes, kTowelIron);
    ASSERT_NE(handler.getSteam(), nullptr);
    EXPECT_EQ(handler.getSteam()->getParent(), iron);
    EXPECT_FALSE(handler.getSteam()->isVisible());
    touch(Phase::Began, iron->getPosition());
    EXPECT_EQ(iron->getZOrder(), 10);
    rub(83, Point(400, 380));
    EXPECT_TRUE(handler.getSteam()->isVisible());
    EXPECT_EQ(wrinkles->getOpacity(), 6);
    rub(1, Point(400, 380));
    EXPECT_FALSE(wrinkles->isVisible());
    EXPECT_EQ(wrinkles->getOpacity(), 255);  // ready for the next clothes item
    const size_t childrenBefore = clothes->getChildrenCount();
    touch(Phase::Ended, Point(400, 380));
    EXPECT_EQ(postedNames(), GameNotifications::putIronedClothes);
    EXPECT_FALSE(iron->getTouchable());
    ASSERT_EQ(clothes->getChildrenCount(), childrenBefore + 1);
    EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(clothes->getChildren().back()), nullptr);
    EXPECT_EQ(clothes->getChildren().back()->getZOrder(), 100);
    seconds(0.25);
    EXPECT_EQ(iron->getPosition(), Point(400, 380));
    EXPECT_EQ(iron->getZOrder(), 0);
    EXPECT_FALSE(handler.getSteam()->isVisible());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Sounds/wash/iron_clothes_release.mp3"});
}

}  // namespace
