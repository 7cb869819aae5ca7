/*
 * Draws sprites and a colour layer into an off-screen frame and compares single pixels with the
 * expected colours. Most tests follow one path: build a texture in memory, set up the sprite, draw
 * it with DrawFrame, call finish(), then read points with at(), counted from the bottom-left. The
 * marked texture has a different colour in each region, so a wrong flip, offset or texture
 * rectangle shows up as a wrong colour. Table-driven tests drain the autorelease pool after each
 * case, so textures and sprites do not pile up.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "support/DrawFrame.h"
#include "support/PixelImage.h"

using namespace engine;
using testimage::solidTexture;

namespace {

// A w x h texture: left half red, right half blue, top row of each column green (to see rows' order).
Texture2D* markedTexture(int w, int h) {
    // Image rows count from the top, so y < h / 4 is the upper quarter: rows 0 to 15 of 64. The
    // band covers both halves, which leaves one full channel per texel. The casts are needed
    // because braces do not allow an int to narrow to uint8_t.
    return Texture2D::createWithImage(testimage::makeImage(w, h, [w, h](int x, int y) {
        const bool top = y < h / 4;
        return Color4B{static_cast<uint8_t>(!top && x < w / 2 ? 255 : 0), static_cast<uint8_t>(top ? 255 : 0),
                       static_cast<uint8_t>(!top && x >= w / 2 ? 255 : 0), 255};
    }));
}

// Alpha is not compared. The trace adds the place to a failure message, since one case probes
// several points.
void expectColor(const Color4B& got, const Color4B& want, int tolerance, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

class SpriteGLTest : public testing::Test {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }
};

TEST_F(SpriteGLTest, CoversThePixelsOfItsPositionAnchorAndFlip) {
    const Color4B red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
    struct Case {
        const char* name;
        Point anchor;
        bool flipX, flipY;
        // Bottom-left corner of the 64x64 sprite placed at (200, 100).
        int left, bottom;
        Color4B lowerLeft, lowerRight, upperLeft;
    };
    // With a centre anchor the corner is at 200 - 64 / 2 = 168 and 100 - 64 / 2 = 68; with anchor
    // (0, 0) it is the position itself. Flipping must leave the covered area alone and change just
    // the colours: flipped in y, the green band lies at the bottom, so both lower probes see green
    // and the upper left sees red.
    const Case cases[] = {
        {"centre anchor", {0.5f, 0.5f}, false, false, 168, 68, red, blue, green},
        {"bottom-left anchor", {0, 0}, false, false, 200, 100, red, blue, green},
        {"flipped x", {0.5f, 0.5f}, true, false, 168, 68, blue, red, green},
        {"flipped y", {0.5f, 0.5f}, false, true, 168, 68, green, green, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = Sprite::createWithTexture(markedTexture(64, 64));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(200, 100);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        DrawFrame frame;
        frame.draw(sprite);
        frame.finish();
        // Probes lie 4 points inside the corners, clear of the edges. The green band is 16 tall,
        // so bottom + 60 falls within it.
        expectColor(frame.at(c.left + 4, c.bottom + 4), c.lowerLeft, 2, "lower left");
        expectColor(frame.at(c.left + 60, c.bottom + 4), c.lowerRight, 2, "lower right");
        expectColor(frame.at(c.left + 4, c.bottom + 60), c.upperLeft, 2, "upper left");
        // The outside probes are 2 points off the edges with no tolerance: even a faint trace of
        // the sprite there is an error.
        expectColor(frame.at(c.left - 2, c.bottom + 30), black, 0, "left of the sprite");
        expectColor(frame.at(c.left + 66, c.bottom + 30), black, 0, "right of the sprite");
        expectColor(frame.at(c.left + 30, c.bottom - 2), black, 0, "below the sprite");
        expectColor(frame.at(c.left + 30, c.bottom + 66), black, 0, "above the sprite");
        AutoreleasePool::getInstance()->drain();
    }
}

TEST_F(SpriteGLTest, TextureRectShowsThatPartAndSetsContentSize) {
    // The rectangle is measured from the top-left of the image: x 32 begins the blue half, and y
    // 16 begins just under the green band and runs 48 rows to the bottom.
    Texture2D* texture = markedTexture(64, 64);
    // The right half, below the green band: all blue.
    Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, Rect(32, 16, 32, 48)));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(32, 48));
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10, 10);
    DrawFrame frame;
    frame.draw(sprite);
    frame.finish();
    // The sprite covers x 10 to 42 and y 10 to 58, so (40, 56) is 2 points inside its far corner
    // and (44, 30) is 2 points past its right edge.
    expectColor(frame.at(12, 12), {0, 0, 255, 255}, 2, "bottom-left");
    expectColor(frame.at(40, 56), {0, 0, 255, 255}, 2, "top-right");
    expectColor(frame.at(44, 30), {0, 0, 0, 255}, 0, "beyond its width");
    EXPECT_TRUE(sprite->isFrameDisplayed(sprite->getDisplayFrame()));
}

TEST_F(SpriteGLTest, HalfTransparentSpritesBlendPremultiplied) {
    struct Case {
        const char* name;
        Color4B texel;  // premultiplied, as loaded
        uint8_t opacity;
        Color3B tint;
        Color4B expected;  // over an opaque (0, 0, 200) background
    };
    // Opacity has to scale colour and alpha together. An opaque red texel at opacity 128 becomes
    // (128, 0, 0, 128) and so must look like the half-transparent one; if alpha alone were scaled,
    // red would stay at 255. The tint multiplies by channel and leaves alpha at 255, so no
    // background blue comes through.
    const Case cases[] = {
        // 255 * 128/255 + 200 * (1 - 128/255) = 128 + 100
        {"half-transparent texel", {128, 0, 0, 128}, 255, Color3B::white(), {128, 0, 100, 255}},
        {"opaque texel at half opacity", {255, 0, 0, 255}, 128, Color3B::white(), {128, 0, 100, 255}},
        {"tinted opaque texel", {255, 255, 255, 255}, 255, {0, 255, 0}, {0, 255, 0, 255}},
        {"fully transparent texel", {0, 0, 0, 0}, 255, Color3B::white(), {0, 0, 200, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = Sprite::createWithTexture(solidTexture(c.texel, 16, 16));
        sprite->setPosition(50, 50);
        sprite->setOpacity(c.opacity);
        sprite->setColor(c.tint);
        DrawFrame frame({0, 0, 200, 255});
        frame.draw(sprite);
        frame.finish();
        expectColor(frame.at(50, 50), c.expected, 2, "centre");
        AutoreleasePool::getInstance()->drain();
    }
}

TEST_F(SpriteGLTest, ChildrenDrawInTheirParentsSpace) {
    Sprite* parent = Sprite::createWithTexture(solidTexture({255, 0, 0, 255}, 100, 100));
    Sprite* child = Sprite::createWithTexture(solidTexture({0, 255, 0, 255}, 10, 10));
    parent->setPosition(300, 300);
    parent->setScale(2);
    child->setPosition(25, 25);  // a quarter in from the parent's bottom-left: (250, 250) on screen
    parent->addChild(child);
    DrawFrame frame;
    frame.draw(parent);
    frame.finish();
    // The parent covers 200 to 400 on both axes. Its scale makes the child 20 points wide, 240 to
    // 260: 242 would miss a child left at its own size (245 to 255), and 230 lies outside the
    // scaled one.
    expectColor(frame.at(250, 250), {0, 255, 0, 255}, 2, "child, scaled with its parent");
    expectColor(frame.at(242, 250), {0, 255, 0, 255}, 2, "child's scaled edge");
    expectColor(frame.at(230, 250), {255, 0, 0, 255}, 2, "parent beyond the child");
}

// A sprite keeps its quad from frame to frame: whatever it was made from, changed between two frames, shows
// in the second.
TEST_F(SpriteGLTest, ADrawnSpriteShowsWhatChangedBeforeTheNextFrame) {
    const Color4B red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
    struct Case {
        const char* name;
        // Run between the two draws, on a sprite that has already been drawn once.
        std::function<void(Node* parent, Sprite* sprite)> change;
        Point probe;  // on screen
        // These differ in each case, so a quad left over from the first frame cannot pass the
        // second check.
        Color4B before, after;
    };
    // The sprite first covers 100 to 164 on both axes, and (104, 104) is in its red half. Content
    // size: x 180 is outside at first; at 128 wide it lies 80 in, past the middle at 64, hence
    // blue. Parent moved: x 200 is outside at first; after the move by 50 the sprite starts at
    // 150, so the point is 50 in, past the middle at 32, also blue.
    const Case cases[] = {
        {"texture rectangle",
         [](Node*, Sprite* s) { s->setTextureRect(Rect(32, 16, 32, 48)); },
         {104, 104},
         red,
         blue},
        {"flipped", [](Node*, Sprite* s) { s->setFlipX(true); }, {104, 104}, red, blue},
        {"another frame",
         [green](Node*, Sprite* s) {
             s->setDisplayFrame(SpriteFrame::create(solidTexture(green, 64, 64), Rect(0, 0, 64, 64)));
         },
         {104, 104},
         red,
         green},
        {"content size",
         [](Node*, Sprite* s) { s->setContentSize(Size(128, 128)); },
         {180, 110},
         black,
         blue},
        {"parent moved", [](Node* p, Sprite*) { p->setPosition(50, 0); }, {200, 104}, black, blue},
        {"own opacity", [](Node*, Sprite* s) { s->setOpacity(0); }, {104, 104}, red, black},
        {"own colour",
         [](Node*, Sprite* s) {
             // A green tint on a red texel leaves no channel: the pixel is opaque black, not
             // see-through as in the opacity cases.
             s->setColor({0, 255, 0});
         },
         {104, 104},
         red,
         black},
        {"parent's cascaded opacity",
         [](Node* p, Sprite*) {
             // Without the cascade flag the parent's opacity would stop at the parent. The
             // sprite's own opacity is untouched, so the change has to reach its quad through the
             // parent.
             p->setCascadeOpacityEnabled(true);
             p->setOpacity(0);
         },
         {104, 104},
         red,
         black},
        {"parent's cascaded colour",
         [](Node* p, Sprite*) {
             // Black multiplies each channel to 0, so the sprite still covers the pixel but shows
             // black.
             p->setCascadeColorEnabled(true);
             p->setColor({0, 0, 0});
         },
         {104, 104},
         red,
         black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        Sprite* sprite = Sprite::createWithTexture(markedTexture(64, 64));
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(100, 100);
        parent->addChild(sprite);
        const int x = static_cast<int>(c.probe.x), y = static_cast<int>(c.probe.y);
        {
            // The inner block ends the first frame's object before the second is made; the sprite
            // lives on through both, with whatever it kept from the first.
            DrawFrame frame;
            frame.draw(parent);
            frame.finish();
            expectColor(frame.at(x, y), c.before, 2, "before");
        }
        c.change(parent, sprite);
        DrawFrame frame;
        frame.draw(parent);
        frame.finish();
        expectColor(frame.at(x, y), c.after, 2, "after");
        AutoreleasePool::getInstance()->drain();
    }
}

TEST_F(SpriteGLTest, ColourLayerFillsItsRectangle) {
    LayerColor* layer = LayerColor::create({0, 255, 0, 128}, 100, 50);
    ASSERT_NE(layer, nullptr);
    layer->setPosition(20, 30);
    DrawFrame frame({255, 0, 0, 255});
    frame.draw(layer);
    frame.finish();
    // The layer's colour is given without premultiplying: green 255 * 128 / 255 = 128, and red
    // keeps 255 * 127 / 255 = 127 of the background.
    expectColor(frame.at(25, 35), {127, 128, 0, 255}, 2, "inside");
    // Position is the layer's bottom-left corner here, so it covers (20, 30) to (120, 80), and
    // both outside probes are 5 points past an edge.
    expectColor(frame.at(125, 35), {255, 0, 0, 255}, 0, "right of it");
    expectColor(frame.at(25, 85), {255, 0, 0, 255}, 0, "above it");
}

}  // namespace
