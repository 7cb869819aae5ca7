/*
 * Draws small scenes of sprites through `DrawFrame` and checks what the renderer made of them,
 * both in the pixels read back with `at()` and in the counters from `getStats()`. The usual path
 * is to build a sprite or a tree of them, draw it into a frame, call `finish()`, and only then
 * read pixels or counters. The table-driven tests repeat that path for each row and drain the
 * autorelease pool between rows, so whatever must last across rows is held by a `RefPtr`. The
 * renderer is reached through `DrawFrame::renderer()` and carries state from one frame to the
 * next, so tests that change its settings or call GL directly restore them or invalidate its
 * cache. The remaining tests cover the shader warm-up, custom programs and the errors logged for
 * shaders that do not compile or link.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "support/DrawFrame.h"
#include "support/PixelImage.h"
#include "support/TempDir.h"

using namespace engine;
using testimage::solidTexture;

namespace {

class RendererGLTest : public testing::Test {
protected:
    // Runs after the test body's own `RefPtr`s are gone, so objects left to the pool do not live
    // on into the next test.
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }
};

TEST_F(RendererGLTest, ConsecutiveQuadsOfOneTextureProgramAndBlendShareADrawCall) {
    // Kept across the cases, whose ends drain the pool.
    RefPtr<Texture2D> a = solidTexture({255, 0, 0, 255});
    // The second texture differs from the first only in colour, so a new draw call can come only
    // from the change of texture.
    RefPtr<Texture2D> b = solidTexture({0, 255, 0, 255});
    struct Case {
        const char* name;
        std::string textures;  // one letter per sprite, in drawing order
        std::string additive;  // '+' where that sprite blends additively
        unsigned drawCalls;
    };
    // The expected count is the number of unbroken runs. "aaabbbaab" splits into aaa, bbb, aa and
    // b, which makes 4. In the last row only the sprite at index 2 is additive, so four sprites of
    // one texture split into aa, a and a, which makes 3.
    const Case cases[] = {
        {"50 of one texture", std::string(50, 'a'), "", 1},
        {"runs of two textures", "aaabbbaab", "", 4},
        {"alternating textures", "ababab", "", 6},
        {"a blend change splits a run", "aaaa", "  + ", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        for (size_t i = 0; i < c.textures.size(); ++i) {
            // Any letter other than 'a' selects the second texture.
            Sprite* s = Sprite::createWithTexture((c.textures[i] == 'a' ? a : b).get());
            s->setPosition(20.f + 10 * i, 20);
            // `additive` may be shorter than `textures`; sprites past its end keep their default
            // blending, so an empty string changes none.
            if (i < c.additive.size() && c.additive[i] == '+') s->setBlendFunc(BlendFunc::additive());
            root->addChild(s);
        }
        DrawFrame frame;
        frame.draw(root);
        frame.finish();
        const RenderStats& stats = DrawFrame::renderer()->getStats();
        EXPECT_EQ(stats.drawCalls, c.drawCalls);
        // The quad count must stay at one per sprite, so that a low draw call count cannot come
        // from sprites that were dropped.
        EXPECT_EQ(stats.quads, c.textures.size());
        // Frees this row's nodes and sprites before the next row; the two textures stay because
        // the `RefPtr`s hold them.
        AutoreleasePool::getInstance()->drain();
    }
}

TEST_F(RendererGLTest, OpaqueAndWhiteQuadsKeepTheirPixelsWhenBatchedWithOthers) {
    // Two sprites of one texture side by side, one batch, over an opaque (0, 0, 200) background. Each
    // pixel must come out as premultiplied blending gives it, whichever of them is opaque or white.
    RefPtr<Texture2D> opaque = solidTexture({100, 0, 0, 255}, 16, 16);
    RefPtr<Texture2D> half = solidTexture({64, 0, 0, 128}, 16, 16);
    // The defaults describe a plain sprite, so `{}` in the table means opaque, white and
    // premultiplied, and `{128}` changes the opacity alone.
    struct Look {
        uint8_t opacity = 255;
        Color3B tint = Color3B::white();
        BlendFunc blend = BlendFunc::premultiplied();
    };
    struct Case {
        const char* name;
        Texture2D* texture;
        Look first, second;
        Color4B expectFirst, expectSecond;
    };
    // This multiplies the source colour by its alpha while blending. At alpha 255 the factors are
    // 1 and 0, so the result equals that of premultiplied blending.
    const BlendFunc alpha{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    // The additive row is the one that shows an opaque texture wrongly drawn without blending: 100
    // red added to 200 blue must give (100, 0, 200), whereas overwriting would lose the blue. The
    // black tint removes the colour but not the alpha, so that sprite still covers the background
    // and gives (0, 0, 0, 255).
    const Case cases[] = {
        {"both opaque and white", opaque.get(), {}, {}, {100, 0, 0, 255}, {100, 0, 0, 255}},
        // 100 * 128/255 + 200 * (1 - 128/255)
        {"opaque, then half opacity", opaque.get(), {}, {128}, {100, 0, 0, 255}, {50, 0, 100, 255}},
        {"half opacity, then opaque", opaque.get(), {128}, {}, {50, 0, 100, 255}, {100, 0, 0, 255}},
        {"white, then tinted", opaque.get(), {}, {255, {0, 0, 0}}, {100, 0, 0, 255}, {0, 0, 0, 255}},
        {"additive",
         opaque.get(),
         {255, Color3B::white(), BlendFunc::additive()},
         {255, Color3B::white(), BlendFunc::additive()},
         {100, 0, 200, 255},
         {100, 0, 200, 255}},
        {"source alpha blending",
         opaque.get(),
         {255, Color3B::white(), alpha},
         {255, Color3B::white(), alpha},
         {100, 0, 0, 255},
         {100, 0, 0, 255}},
        // 64 + 200 * (1 - 128/255)
        {"half-transparent texture", half.get(), {}, {}, {64, 0, 100, 255}, {64, 0, 100, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        const Look looks[2] = {c.first, c.second};
        for (int i = 0; i < 2; ++i) {
            Sprite* s = Sprite::createWithTexture(c.texture);
            // The sprites are 16 wide and centred at x = 20 and x = 40, so they cover 12 to 28 and
            // 32 to 48. They never overlap, and each blends with the background alone.
            s->setPosition(20.f + 20 * i, 20);
            s->setOpacity(looks[i].opacity);
            s->setColor(looks[i].tint);
            s->setBlendFunc(looks[i].blend);
            root->addChild(s);
        }
        DrawFrame frame({0, 0, 200, 255});
        frame.draw(root);
        frame.finish();
        const Color4B expected[2] = {c.expectFirst, c.expectSecond};
        for (int i = 0; i < 2; ++i) {
            // Samples the middle of each sprite, away from its edges. Colours may be off by 2 for
            // rounding, while alpha has to match exactly.
            const Color4B got = frame.at(20 + 20 * i, 20);
            EXPECT_NEAR(got.r, expected[i].r, 2) << "sprite " << i;
            EXPECT_NEAR(got.g, expected[i].g, 2) << "sprite " << i;
            EXPECT_NEAR(got.b, expected[i].b, 2) << "sprite " << i;
            EXPECT_EQ(got.a, expected[i].a) << "sprite " << i;
        }
        AutoreleasePool::getInstance()->drain();
    }
}

TEST_F(RendererGLTest, LinearFilteringBlendsTexelsUnlessEachPixelShowsOneWholeTexel) {
    // 2 x 2 texels, the left column red, the right blue.
    auto twoColumns = [] {
        const uint8_t px[16] = {255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255};
        return Texture2D::createWithImage(Image::createWithRGBA(2, 2, px));
    };
    RefPtr<Texture2D> linear = twoColumns();
    // A second texture with the same pixels, because the filter choice belongs to the texture and
    // would otherwise affect the linear rows too.
    RefPtr<Texture2D> nearest = twoColumns();
    nearest->setAliasTexParameters();
    struct Case {
        const char* name;
        // Plain pointers are enough in the table, since the `RefPtr`s above outlive the loop and
        // its drains.
        Texture2D* texture;
        float scale, x;
        int probe;   // a pixel in the left column's half
        bool mixed;  // whether it blends red with blue
    };
    // In order: a sharp frame must not leave the texture sampled sharply for the next one.
    const Case cases[] = {
        {"texel per pixel", linear.get(), 1, 50, 49, false},
        {"scaled", linear.get(), 8, 50, 49, true},
        {"texel per pixel, half a pixel off", linear.get(), 1, 50.5f, 50, true},
        {"scaled, nearest by choice", nearest.get(), 8, 50, 49, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = Sprite::createWithTexture(c.texture);
        sprite->setPosition(c.x, 50);
        sprite->setScale(c.scale);
        DrawFrame frame;
        frame.draw(sprite);
        frame.finish();
        // At scale 8 the sprite covers 42 to 58. The centre of pixel 49 falls at (49.5 - 42) / 8 =
        // 0.94 texels, so linear filtering gives roughly 56% red and 44% blue, while nearest picks
        // the red texel. At scale 1 the same pixel centre falls exactly on the middle of the red
        // texel, so no blue may show.
        const Color4B left = frame.at(c.probe, 50);
        if (c.mixed) {
            // The bounds are wide on purpose: they prove that both columns contribute without
            // fixing the exact weights.
            EXPECT_GT(left.r, 40);
            EXPECT_LT(left.r, 250);
            EXPECT_GT(left.b, 5);
        } else {
            EXPECT_EQ(left.r, 255);
            EXPECT_EQ(left.b, 0);
            // Pixel 50 is the first one right of the sprite's middle, so the change from red to
            // blue must happen between two neighbouring pixels.
            EXPECT_EQ(frame.at(50, 50).b, 255) << "right of the middle";
        }
        AutoreleasePool::getInstance()->drain();
    }
}

// A sprite decides once whether each pixel shows one whole texel; a target whose points are other pixels
// makes it decide again, though the sprite itself did not change.
TEST_F(RendererGLTest, AKeptSpriteIsSampledAnewInATargetOfOtherPixels) {
    const uint8_t px[16] = {255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255};
    Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithImage(Image::createWithRGBA(2, 2, px)));
    sprite->setPosition(25, 25);
    {
        // The inner scope ends the first frame before the second begins. The pool is not drained
        // in between, so the very same sprite is drawn in both.
        DrawFrame frame;
        frame.draw(sprite);
        frame.finish();
        EXPECT_EQ(frame.at(24, 25).r, 255) << "texel per pixel: the left column alone";
    }
    // The same viewport for a target of half the points: two pixels a point.
    DrawFrame frame;
    // With two pixels a point, the sprite's centre at 25 points lands on pixel 50 and its two
    // texels cover pixels 48 to 52.
    DrawFrame::renderer()->pushTarget(Size(DrawFrame::kWidth / 2.f, DrawFrame::kHeight / 2.f), 2);
    frame.draw(sprite);
    // The pushed target is popped before `finish()`, so the frame ends with the target it began
    // with.
    DrawFrame::renderer()->popTarget();
    frame.finish();
    // The centre of pixel 49 is 24.75 points, or 0.75 texels into the sprite. Linear filtering
    // then gives about three quarters red and one quarter blue, near 191 and 64; a choice of
    // nearest kept from the first frame would give pure red.
    const Color4B left = frame.at(49, 50);
    EXPECT_GT(left.r, 40);
    EXPECT_LT(left.r, 250) << "two pixels a texel: linear filtering blends the columns";
    EXPECT_GT(left.b, 5);
}

TEST_F(RendererGLTest, APictureMostlyClearOrOpaqueIsDrawnInPartsWithThePixelsOfItWhole) {
    // 256 x 256, clear on the left, opaque on the right, a soft band between; stripes of colour, so that a
    // texture coordinate off by much would show.
    TempDir dir;
    ASSERT_TRUE(testimage::makeImage(256, 256, [](int x, int y) {
                    // Alpha is 0 up to x = 89, climbs by 12 a column from 0 at x = 90 to 228 at x
                    // = 109, and is 255 from x = 110 on.
                    const uint8_t a = x < 90 ? 0 : x < 110 ? static_cast<uint8_t>((x - 90) * 12) : 255;
                    // No colour channel exceeds `a`, so the pixels are valid premultiplied
                    // colours.
                    const auto c = static_cast<uint8_t>((x / 3 + y / 5) % 2 ? a : a / 3);
                    return Color4B{c, static_cast<uint8_t>(a / 2), a, a};
                })->saveToPNG(dir.file("parts.png")));
    RefPtr<Texture2D> texture = Texture2D::createWithImage(Image::createWithFile(dir.file("parts.png")));
    ASSERT_TRUE(texture);
    // Without coverage data there would be nothing to split the picture by, and comparing the two
    // drawings would prove nothing.
    ASSERT_FALSE(texture->coverage().empty());
    struct Case {
        const char* name;
        float scale, rotation;
        uint8_t opacity;
        unsigned drawCalls;  // with the shortcuts
        int tolerance;       // levels a channel may differ from the picture drawn whole
    };
    const Case cases[] = {
        {"upright, a texel a pixel: opaque part, then the rest", 1, 0, 255, 2, 0},
        {"scaled", 1.7f, 0, 255, 2, 4},
        {"mirrored and scaled", -1.3f, 0, 255, 2, 4},
        {"half opacity: nothing opaque, one part", 1, 0, 128, 1, 0},
        {"turned: drawn whole", 1, 30, 255, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        sprite->setPosition(400, 300);
        // Only the horizontal scale keeps its sign, so -1.3 mirrors the picture left to right and
        // leaves it upright.
        sprite->setScale(c.scale, std::fabs(c.scale));
        sprite->setRotation(c.rotation);
        sprite->setOpacity(c.opacity);
        DrawFrame plain({0, 0, 200, 255});
        // The reference frame is drawn and finished with the shortcuts off before they are
        // switched on again for the second one. They are on when the loop ends, as the other tests
        // expect to find them.
        DrawFrame::renderer()->setSoftwareShortcuts(false);
        plain.draw(sprite);
        plain.finish();
        DrawFrame::renderer()->setSoftwareShortcuts(true);
        DrawFrame parts({0, 0, 200, 255});
        parts.draw(sprite);
        parts.finish();
        // Checks that the shortcut was really taken or declined; equal pixels alone would also
        // result if the picture were drawn whole every time.
        EXPECT_EQ(DrawFrame::renderer()->getStats().drawCalls, c.drawCalls);
        // Keeps the largest difference of any channel over the whole frame, so a single wrong
        // pixel along the seam between two parts is enough to fail.
        int worst = 0;
        for (int y = 0; y < DrawFrame::kHeight; ++y) {
            for (int x = 0; x < DrawFrame::kWidth; ++x) {
                const Color4B a = plain.at(x, y), b = parts.at(x, y);
                for (int d : {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a})
                    worst = std::max(worst, std::abs(d));
            }
        }
        EXPECT_LE(worst, c.tolerance);
        AutoreleasePool::getInstance()->drain();
    }
}

TEST_F(RendererGLTest, TheShaderWarmUpEndsAndLeavesTheNextFrameAsItWouldHaveBeen) {
    // Each step binds textures, framebuffers, filters and blending of its own: none of it may show in
    // the frames after it. A sharp opaque picture (sampled nearest), a scaled translucent one (linear) and
    // an added one.
    RefPtr<Texture2D> opaque = solidTexture({100, 0, 0, 255}, 16, 16);
    RefPtr<Texture2D> half = solidTexture({0, 64, 0, 128}, 16, 16);
    // Builds the same scene afresh on each call, so the two results can differ only through state
    // left in the renderer or in GL.
    auto frame = [&] {
        Node* root = Node::create();
        Sprite* sharp = Sprite::createWithTexture(opaque.get());
        sharp->setPosition(40, 40);
        Sprite* scaled = Sprite::createWithTexture(half.get());
        scaled->setPosition(60, 40);
        scaled->setScale(2.5f);
        Sprite* added = Sprite::createWithTexture(opaque.get());
        added->setPosition(100, 40);
        added->setBlendFunc(BlendFunc::additive());
        for (Sprite* s : {sharp, scaled, added}) root->addChild(s);
        DrawFrame drawn({0, 0, 200, 255});
        drawn.draw(root);
        drawn.finish();
        std::vector<Color4B> pixels;
        // The 140 x 80 corner holds all three sprites: the rightmost ends at x = 108 and the
        // scaled one, 40 pixels across, at y = 60.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 140; ++x) pixels.push_back(drawn.at(x, y));
        return pixels;
    };
    // Has to be taken before the first warm-up step, as it is what the later frame is measured
    // against.
    const std::vector<Color4B> before = frame();
    // `warmUpNext()` returns true while steps remain; the limit of 1000 turns a warm-up that never
    // ends into a failure instead of a hang.
    int steps = 0;
    while (DrawFrame::renderer()->warmUpNext()) ASSERT_LT(++steps, 1000);
    const std::vector<Color4B> after = frame();
    ASSERT_EQ(after.size(), before.size());
    int differing = 0;
    // Compared without tolerance: the scene and the renderer are the same, so even one level of
    // difference means that state leaked.
    for (size_t i = 0; i < before.size(); ++i) differing += !(before[i] == after[i]);
    EXPECT_EQ(differing, 0);
    EXPECT_FALSE(DrawFrame::renderer()->warmUpNext());
    AutoreleasePool::getInstance()->drain();
}

TEST_F(RendererGLTest, StepsAddedToTheWarmUpRunOnceEachInOrderAfterItsOwnAndLeaveNoStateBehind) {
    Renderer* renderer = DrawFrame::renderer();
    // Shared with the steps by value, because the renderer holds them and may still do so after
    // the test has returned early on a failed assertion.
    auto ran = std::make_shared<std::vector<std::string>>();
    renderer->addWarmUp("first", [ran] { ran->push_back("first"); });
    renderer->addWarmUp("second", [ran] {
        // A step that draws somewhere of its own and leaves it bound.
        GLuint texture = 0, framebuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        // Together with the framebuffer left bound, this small viewport and the enabled blending
        // are what the renderer must undo; the checks after the loop look at all three.
        glViewport(0, 0, 4, 4);
        glEnable(GL_BLEND);
        ran->push_back("second");
    });
    renderer->addWarmUp("first", [ran] { ran->push_back("first again"); });  // the same name: not added
    // Starts at -1, which is no framebuffer name, so a query that wrote nothing would not pass for
    // a real binding.
    GLint framebufferBefore = -1, viewportBefore[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebufferBefore);
    glGetIntegerv(GL_VIEWPORT, viewportBefore);
    int callsBeforeTheFirstStep = 0, calls = 0;
    for (bool more = true; more; ++calls) {
        ASSERT_LT(calls, 1000);
        more = renderer->warmUpNext();
        // Counts the calls after which no added step has run yet, which are those spent on the
        // renderer's own steps.
        if (ran->empty()) ++callsBeforeTheFirstStep;
        if (!more) {
            // The call that runs the last step is also the one that returns false; no extra empty
            // call is needed to learn that the warm-up is over.
            EXPECT_EQ(ran->size(), 2u) << "the last call runs the last step";
        }
    }
    // Shows the order, that each step ran once, and that the second step named "first" was ignored
    // and did not replace the earlier one.
    EXPECT_EQ(*ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_GT(callsBeforeTheFirstStep, 0) << "the renderer's own variants come first";
    EXPECT_FALSE(renderer->warmUpNext());
    GLint framebufferAfter = -1, viewportAfter[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebufferAfter);
    glGetIntegerv(GL_VIEWPORT, viewportAfter);
    EXPECT_EQ(framebufferAfter, framebufferBefore);
    EXPECT_TRUE(std::equal(viewportAfter, viewportAfter + 4, viewportBefore));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    // A step added once the warm-up is over runs at the next call.
    renderer->addWarmUp("late", [ran] { ran->push_back("late"); });
    // The late step is both the next and the last one, so the call that runs it already returns
    // false.
    EXPECT_FALSE(renderer->warmUpNext());
    EXPECT_EQ(ran->back(), "late");
}

TEST_F(RendererGLTest, TextureSwitchesCountOnlyChangesOfTheBoundTexture) {
    // Plain pointers are enough here, since nothing drains the pool before `TearDown`.
    Texture2D* a = solidTexture({255, 0, 0, 255});
    Texture2D* b = solidTexture({0, 255, 0, 255});
    Node* root = Node::create();
    for (const char t : std::string("aabbbaa")) root->addChild(Sprite::createWithTexture(t == 'a' ? a : b));
    DrawFrame frame;
    frame.draw(root);
    frame.finish();
    // a -> b -> a; the very first bind counts too unless a was bound already.
    EXPECT_GE(DrawFrame::renderer()->getStats().textureSwitches, 2u);
    // Seven sprites bound one by one would count up to 7, so the upper limit shows that binding
    // the same texture again is not counted.
    EXPECT_LE(DrawFrame::renderer()->getStats().textureSwitches, 3u);
}

// A program of the game's kind: the standard vertex shader, a fragment shader with its own uniform and a
// second texture on unit 1.
const char* const kTwoTextureFragment = R"(
precision highp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform sampler2D CC_Texture1;
uniform float u_mix;
void main() {
    vec4 shape = texture2D(CC_Texture0, v_texCoord);
    vec4 paint = texture2D(CC_Texture1, v_texCoord);
    gl_FragColor = shape.a * mix(shape, paint, u_mix) * v_fragmentColor;
}
)";

// The fragment shader mixes the sprite's texture with the one on unit 1 by `u_mix`, a value the
// renderer knows nothing of. The test sets it with plain GL calls between visits, so it depends on
// when each quad is really drawn.
TEST_F(RendererGLTest, OwnProgramKeepsItsUniformsAndSecondTexturePerQuad) {
    GLProgram* program = GLProgram::createWithSources(GLProgram::standardVertexSource(), kTwoTextureFragment);
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(program->link());
    program->updateUniforms();
    // Locations exist only once a program is linked, so this has to follow `link()`.
    const GLint mixLocation = program->getUniformLocation("u_mix");
    ASSERT_GE(mixLocation, 0);
    EXPECT_EQ(program->getUniformLocation("no_such_uniform"), -1);

    Texture2D* red = solidTexture({255, 0, 0, 255});
    Texture2D* blue = solidTexture({0, 0, 255, 255});
    Sprite* brush = Sprite::createWithTexture(red);
    brush->setShaderProgram(program);
    brush->setScale(4);

    // The blue texture sits on unit 1, bound by hand as the game's brush does.
    program->use();
    // `glUniform1i` acts on the program in use, hence the `use()` just before. The value is the
    // texture unit's number, not the texture's name.
    glUniform1i(program->getUniformLocation("CC_Texture1"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, blue->getName());

    DrawFrame frame;
    // Each dab sets its uniform and is drawn by visiting the sprite: every dab must see its own value.
    const float mixes[] = {0.0f, 1.0f, 0.5f};
    // If the quads were held back and drawn together, all three would show the last value, 0.5.
    // The colours must instead be red for 0, blue for 1 and an even mix for 0.5, where half of 255
    // rounds to 128 in both red and blue.
    for (int i = 0; i < 3; ++i) {
        program->use();
        glUniform1f(mixLocation, mixes[i]);
        brush->setPosition(100.f + 100 * i, 100);
        frame.draw(brush);
    }
    frame.finish();
    // The three dabs share texture, program and blending, which would normally make one batch;
    // with a program of its own each must get a separate call.
    EXPECT_EQ(DrawFrame::renderer()->getStats().drawCalls, 3u);
    const Color4B expected[] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {128, 0, 128, 255}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Color4B got = frame.at(100 + 100 * i, 100);
        EXPECT_NEAR(got.r, expected[i].r, 2);
        EXPECT_NEAR(got.g, expected[i].g, 2);
        EXPECT_NEAR(got.b, expected[i].b, 2);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    // The calls above went straight to GL, so what the renderer remembers of bindings may no
    // longer hold. Dropping it makes later tests start from real state.
    DrawFrame::renderer()->invalidateStateCache();
}

TEST_F(RendererGLTest, BadShadersAreRefusedWithTheirLog) {
    std::vector<std::string> lines;
    Log::setStderrEnabled(false);
    // Collects errors only, so that lines of lower levels do not upset the counts below.
    Log::setListener([&](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Error) lines.push_back(line);
    });
    // A compile error shows up at creation: the result is null and exactly one error line names
    // the stage that failed.
    EXPECT_EQ(GLProgram::createWithSources(GLProgram::standardVertexSource(), "void main() { oops }"),
              nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("fragment"), std::string::npos) << lines[0];
    // Compiles, but the varying it reads is never written by the vertex shader's kind: link fails.
    lines.clear();
    GLProgram* unlinkable = GLProgram::createWithSources(
        "void main() { gl_Position = vec4(0.0); }",
        "precision mediump float; varying vec4 v_missing; void main() { gl_FragColor = v_missing; }");
    // Each shader compiles on its own, so creation succeeds; the mismatch between the two can only
    // be found by `link()`, which reports it with one line.
    ASSERT_NE(unlinkable, nullptr);
    EXPECT_FALSE(unlinkable->link());
    EXPECT_EQ(lines.size(), 1u);
    // Both log settings outlast the test, and the listener refers to the local `lines`, so it is
    // taken off before that goes away.
    Log::setListener({});
    Log::setStderrEnabled(true);
}

}  // namespace
