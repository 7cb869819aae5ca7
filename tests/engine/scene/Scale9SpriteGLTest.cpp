#include <gtest/gtest.h>

#include <string>

#include "DrawnFrame.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scale9Sprite.h"

using namespace engine;

namespace {

// 30 x 30 picture: 10-point corners (top-left red, top-right yellow, bottom-left cyan, bottom-right
// magenta), green edges, blue centre.
const std::string kPicture = std::string(HOUSEWORK_TEST_DATA) + "/scale9/nine.png";

constexpr Color4B kRed{255, 0, 0, 255}, kYellow{255, 255, 0, 255}, kCyan{0, 255, 255, 255},
    kMagenta{255, 0, 255, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

TEST(Scale9SpriteGLTest, StretchedCornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    Scale9Sprite* sprite = Scale9Sprite::create(kPicture, Rect(0, 0, 30, 30), Rect(10, 10, 10, 10));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
    sprite->setPreferredSize(Size(300, 120));
    EXPECT_EQ(sprite->getContentSize(), Size(300, 120));
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(Point(100, 100));
    const DrawnFrame frame = DrawnFrame::draw(sprite);

    struct Probe {
        int x, y;  // relative to the sprite's bottom-left corner
        Color4B expect;
    };
    // Corners sampled 3 points inside their cuts; stretched parts well inside, away from the texels that
    // linear filtering blends across a cut.
    const Probe probes[] = {
        {3, 117, kRed},
        {7, 113, kRed},
        {296, 117, kYellow},
        {293, 113, kYellow},
        {3, 3, kCyan},
        {7, 7, kCyan},
        {296, 3, kMagenta},
        {293, 7, kMagenta},
        {40, 117, kGreen},
        {150, 3, kGreen},
        {3, 60, kGreen},
        {296, 60, kGreen},
        {150, 117, kGreen},
        {40, 60, kBlue},
        {150, 60, kBlue},
        {260, 90, kBlue},
        {-3, 60, {0, 0, 0, 255}},
        {150, 123, {0, 0, 0, 255}},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(frame.color(100 + p.x, 100 + p.y), p.expect) << "at " << p.x << ", " << p.y;
    }
    // Just past a corner's 10 points the stretched edge already shows (a scaled corner would reach 100).
    EXPECT_LT(frame.color(100 + 14, 100 + 117).r, 128);
    EXPECT_LT(frame.color(100 + 3, 100 + 106).r, 128);
    AutoreleasePool::getInstance()->drain();
}

TEST(Scale9SpriteGLTest, AMissingPictureGivesNoSprite) {
    EXPECT_EQ(Scale9Sprite::create(std::string(HOUSEWORK_TEST_DATA) + "/scale9/none.png", Rect(0, 0, 30, 30),
                                   Rect(10, 10, 10, 10)),
              nullptr);
}

}  // namespace
