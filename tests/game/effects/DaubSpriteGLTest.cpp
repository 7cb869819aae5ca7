// The daub sprite on real pixels: its size and target placement, the pixel count, the percentages as a
// blot is rubbed off, changing targets and the self-driven touch mode.
#include "effects/DaubSprite.h"

#include <gtest/gtest.h>

#include <string>

#include "Depends/Scribble/Scribble.h"
#include "engine/Director.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "game/effects/BrushFixtures.h"

using namespace engine;
using brushtest::coreBrush;
using brushtest::solidSprite;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};

class DaubSpriteGLTest : public brushtest::GLFixture {};

// Whether the surface pixel under a world point is empty.
bool erasedAt(DaubSprite* surface, const Point& world) {
    Image* image = surface->newImage();
    const Point p = surface->convertToNodeSpace(world);  // the picture is centred on the position
    const int column = static_cast<int>(p.x + surface->getWidth() / 2.0f);
    const int row = static_cast<int>(surface->getHeight() / 2.0f - p.y);  // image rows run top down
    return image->pixelAt(column, row)[3] == 0;
}

TEST_F(DaubSpriteGLTest, SurfaceIsAtLeast370SquareWithTheTargetCentred) {
    struct Case {
        int targetW, targetH;
        int width, height;
        Point targetAt;
    };
    const Case cases[] = {
        {200, 150, 370, 370, Point(185, 185)},
        {400, 100, 400, 370, Point(200, 185)},
        {372, 380, 372, 380, Point(186, 190)},
    };
    Scribble scribble(coreBrush(4));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.targetW << "x" << c.targetH);
        DaubSprite* surface = DaubSprite::create(&scribble, solidSprite(c.targetW, c.targetH, kRed));
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->getWidth(), c.width);
        EXPECT_EQ(surface->getHeight(), c.height);
        EXPECT_EQ(surface->getTarget()->getPosition(), c.targetAt);
        Image* image = surface->newImage();
        EXPECT_EQ(image->getWidth(), c.width);
        EXPECT_EQ(image->getHeight(), c.height);
        EXPECT_EQ(DaubSprite::calcute(image), 0);  // empty until shown
        EXPECT_EQ(surface->getTotalPixels(), c.targetW * c.targetH);
        EXPECT_EQ(surface->getTarget()->getParent(), nullptr);
    }
}

TEST_F(DaubSpriteGLTest, CountsPixelsAboveAlpha10WithSomeColour) {
    struct Case {
        Color4B pixel;  // premultiplied
        bool counted;
    };
    const Case cases[] = {
        {{10, 0, 0, 10}, false}, {{10, 10, 10, 10}, false},    {{11, 0, 0, 11}, true},
        {{0, 0, 1, 11}, true},   {{0, 0, 0, 255}, false},      {{0, 1, 0, 255}, true},
        {{0, 0, 0, 0}, false},   {{255, 255, 255, 255}, true},
    };
    Scribble scribble(coreBrush(4));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.pixel.r) << "," << int(c.pixel.g) << "," << int(c.pixel.b)
                                        << "," << int(c.pixel.a));
        const int expected = c.counted ? 400 : 0;
        // The rule on an image as it is (21 x 19: not a whole number of the count's blocks of 16), and on
        // the same pixels drawn through the surface.
        EXPECT_EQ(DaubSprite::calcute(brushtest::makeImage(21, 19, [&c](int, int) { return c.pixel; })),
                  c.counted ? 21 * 19 : 0);
        DaubSprite* surface = DaubSprite::create(&scribble, solidSprite(20, 20, c.pixel));
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->getTotalPixels(), expected);
        surface->show();
        if (c.counted) {
            EXPECT_FLOAT_EQ(surface->paintPercent(), 1.0f);
        } else {
            // Nothing to rub off: nothing counts as rubbed off, and no division by zero.
            EXPECT_FLOAT_EQ(surface->easePercent(), 0.0f);
            EXPECT_FLOAT_EQ(surface->paintPercent(), 1.0f);
        }
    }
}

TEST_F(DaubSpriteGLTest, EasePercentRisesToOneAsTheMopZigzagsOverTheBlotAndShowBringsItBack) {
    const std::string resources = std::string(HOUSEWORK_SOURCE_DIR) + "/Resources/";
    Sprite* brush = Sprite::create(resources + "UI/pen/brush_96.png");
    Sprite* blot = Sprite::create(resources + "Content/bedroom/blot.png");
    ASSERT_NE(brush, nullptr);
    ASSERT_NE(blot, nullptr);
    Scribble scribble(brush);
    brushtest::setUpAsActivities(scribble);
    DaubSprite* surface = DaubSprite::create(&scribble, blot);
    ASSERT_NE(surface, nullptr);
    ASSERT_GT(surface->getTotalPixels(), 0);
    surface->setPosition(503.5f, 306.5f);           // where the bedroom puts it
    EXPECT_FLOAT_EQ(surface->easePercent(), 1.0f);  // created empty

    surface->show();
    EXPECT_FLOAT_EQ(surface->easePercent(), 0.0f);
    EXPECT_FLOAT_EQ(surface->paintPercent(), 1.0f);

    // Rows across the blot, left to right and back, each joined to the next.
    const Size blotSize = blot->getContentSize();
    const float left = 503.5f - blotSize.width / 2 - 40, right = 503.5f + blotSize.width / 2 + 40;
    float previous = 0.0f;
    bool towardsRight = true;
    Point at(left, 306.5f + blotSize.height / 2 + 30);
    for (float y = at.y; y > 306.5f - blotSize.height / 2 - 30; y -= 30) {
        const Point rowStart(towardsRight ? left : right, y);
        const Point rowEnd(towardsRight ? right : left, y);
        surface->paint(at, rowStart);
        surface->paint(rowStart, rowEnd);
        at = rowEnd;
        towardsRight = !towardsRight;
        const float now = surface->easePercent();
        EXPECT_GE(now, previous) << "row at y " << y;
        previous = now;
    }
    EXPECT_GT(previous, 0.97f);  // enough for the mop to be done
    EXPECT_LE(previous, 1.0f);

    surface->show();
    EXPECT_FLOAT_EQ(surface->easePercent(), 0.0f);
}

TEST_F(DaubSpriteGLTest, SurfacesOfOtherSizesCountOnlyTheirOwnPixels) {
    // Surfaces read back into one buffer: a smaller one after a larger (or after the buffer was readied)
    // must not count what the larger left beyond its own pixels.
    Scribble scribble(coreBrush(4));
    DaubSprite::prepareReadBack();
    DaubSprite* large = DaubSprite::create(&scribble, solidSprite(500, 450, kRed));
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->getTotalPixels(), 500 * 450);
    large->show();
    EXPECT_FLOAT_EQ(large->paintPercent(), 1.0f);
    DaubSprite* small = DaubSprite::create(&scribble, solidSprite(20, 20, kRed));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getTotalPixels(), 20 * 20);
    EXPECT_FLOAT_EQ(small->easePercent(), 1.0f);  // created empty
    EXPECT_FLOAT_EQ(large->paintPercent(), 1.0f);
}

TEST_F(DaubSpriteGLTest, ChangeTargetMovesTheReferenceCentresAndClearsOnRequest) {
    Scribble scribble(coreBrush(4));
    Sprite* first = solidSprite(100, 100, kRed);
    Sprite* second = solidSprite(50, 40, Color4B{0, 255, 0, 255});
    DaubSprite* surface = DaubSprite::create(&scribble, first);
    ASSERT_NE(surface, nullptr);
    surface->show();
    const unsigned int firstRefs = first->getReferenceCount(), secondRefs = second->getReferenceCount();

    surface->changeTarget(second, false);
    EXPECT_EQ(first->getReferenceCount(), firstRefs - 1);
    EXPECT_EQ(second->getReferenceCount(), secondRefs + 1);
    EXPECT_EQ(second->getPosition(), Point(185, 185));
    EXPECT_EQ(DaubSprite::calcute(surface->newImage()), 100 * 100);  // the pixels stay

    surface->changeTarget(second, true);
    EXPECT_EQ(second->getReferenceCount(), secondRefs + 1);
    EXPECT_EQ(DaubSprite::calcute(surface->newImage()), 0);
    surface->show();
    EXPECT_EQ(DaubSprite::calcute(surface->newImage()), 50 * 40);
}

TEST_F(DaubSpriteGLTest, SelfDrivenTouchModePaintsFromTheCurrentToThePreviousLocation) {
    Scribble scribble(coreBrush(4));
    brushtest::setUpAsActivities(scribble);
    DaubSprite* surface = DaubSprite::create(&scribble, solidSprite(300, 300, kRed));
    ASSERT_NE(surface, nullptr);
    surface->setPosition(500, 400);
    surface->show();
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    EXPECT_FALSE(dispatcher->isRegistered(surface));

    surface->setEnableDaub(true);
    EXPECT_TRUE(dispatcher->isRegistered(surface));
    const Point start(480, 400), next(490, 400), later(500, 450);
    dispatcher->handleTouch(TouchDispatcher::Phase::Began, 1, start);
    dispatcher->handleTouch(TouchDispatcher::Phase::Moved, 1, next);
    // 10 points is under one step (24): the only dab is at the current location.
    EXPECT_TRUE(erasedAt(surface, next));
    EXPECT_FALSE(erasedAt(surface, start));

    surface->setEnableDaub(false);
    EXPECT_FALSE(dispatcher->isRegistered(surface));
    dispatcher->handleTouch(TouchDispatcher::Phase::Moved, 1, later);
    dispatcher->handleTouch(TouchDispatcher::Phase::Ended, 1, later);
    EXPECT_FALSE(erasedAt(surface, later));
}

}  // namespace
