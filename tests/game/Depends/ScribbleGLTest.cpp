// The brush on real pixels: what a dab writes, where it samples the target, how a stroke is spaced,
// and how the shared program keeps its settings.
#include "Depends/Scribble/Scribble.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/event/EngineNotifications.h"
#include "engine/event/NotificationCenter.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/effects/BrushFixtures.h"

using namespace engine;
using brushtest::coreBrush;
using brushtest::solidSprite;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kClear{0, 0, 0, 0};

// A surface of w x h points whose picture has its bottom-left corner at world `origin`, with `target`
// centred in it.
struct Surface {
    // The picture being painted; its own coordinates start at its bottom-left corner, and `origin`
    // says where that corner lies in the world.
    RenderTexture* rt;
    Point origin;
    Sprite* target;

    // The texture is placed by its centre in world space, while the target is placed in the
    // surface's own space. For 200 x 200 at (300, 200) the texture sits at (400, 300) and the
    // target at (100, 100), so a 100 x 100 target covers 50 to 150 both ways. Dividing by 2.0f
    // keeps the half point of an odd size.
    Surface(int w, int h, Point o, Sprite* t) : rt(RenderTexture::create(w, h)), origin(o), target(t) {
        rt->setPosition(o + Point(w / 2.0f, h / 2.0f));
        target->setPosition(w / 2.0f, h / 2.0f);
    }
    // Gives the surface its starting picture. A test that erases calls this first, because a new
    // surface is clear and an erased pixel could not be told from an untouched one.
    void showTarget() const {
        rt->begin();
        target->visit();
        rt->end();
    }
    // Scribble::paint takes world points, so the tests think in surface points and convert here:
    // (100, 100) on a surface at (300, 200) becomes (400, 300).
    Point world(float x, float y) const { return origin + Point(x, y); }
    // The pixel at surface point (x, y) (y up) of a snapshot.
    static Color4B pixel(Image* image, int x, int y) {
        // Image rows count down from the top, so y is flipped: in a picture 200 high, y 131 is row
        // 68.
        const uint8_t* p = image->pixelAt(x, image->getHeight() - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }
};

// The tolerance holds for each channel on its own, and 0 asks for an exact match. Using EXPECT
// rather than ASSERT reports all the wrong channels of a pixel together.
void expectPixel(Color4B got, Color4B want, int tolerance = 0) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_NEAR(got.a, want.a, tolerance);
}

// Reads the value back from the GL program itself, so a setting counts only once it has reached
// the shader. The program must already be in the cache, which means setBrushShader or a dab comes
// first.
float uniformFloat(const char* name, int component = 0) {
    GLProgram* program = ShaderCache::getInstance()->getProgram(Scribble::kShaderName);
    // Room for four floats, because GL writes as many components as the uniform has, whichever one
    // the caller asks for.
    GLfloat v[4] = {};
    glGetUniformfv(program->getProgram(), program->getUniformLocation(name), v);
    return v[component];
}

int uniformInt(const char* name) {
    GLProgram* program = ShaderCache::getInstance()->getProgram(Scribble::kShaderName);
    // Starts at -1 so that a failed query, which leaves it unwritten, differs from a flag of 0 or
    // 1.
    GLint v = -1;
    glGetUniformiv(program->getProgram(), program->getUniformLocation(name), &v);
    return v;
}

class ScribbleGLTest : public brushtest::GLFixture {};

TEST_F(ScribbleGLTest, EraseDabLeavesAnOpaqueTargetPixelAllZero) {
    // The origin is away from (0, 0) on purpose: a dab that took its world point (400, 300) for a
    // surface point would miss this 200 x 200 picture.
    Surface s(200, 200, Point(300, 200), solidSprite(100, 100, kRed));
    s.showTarget();
    Scribble scribble(coreBrush(8));
    brushtest::setUpAsActivities(scribble);

    scribble.paint(s.target, s.rt, s.world(100, 100));

    Image* image = s.rt->newImage();
    expectPixel(Surface::pixel(image, 100, 100), kClear);
    expectPixel(Surface::pixel(image, 120, 100), kRed);  // beyond the brush's opaque core
}

TEST_F(ScribbleGLTest, ThresholdZeroWritesNothingOverATransparentTargetPart) {
    // Target: left half fully transparent, right half opaque green; surface: opaque blue.
    struct Case {
        ScribbleBrushType type;
        float x;  // dab point in the surface
        Color4B expected;
    };
    // The target covers x 50 to 150, so x 70 falls on its clear half and x 130 on its green half.
    // Blue must survive at 70 for both brush types; at 130 painting copies green and erasing
    // leaves nothing.
    const Case cases[] = {
        {ScribbleBrushTypePaint, 70, kBlue},
        {ScribbleBrushTypeErase, 70, kBlue},
        {ScribbleBrushTypePaint, 130, kGreen},
        {ScribbleBrushTypeErase, 130, kClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at x " << c.x);
        Sprite* target = brushtest::makeSprite(100, 100, [](int x, int) { return x < 50 ? kClear : kGreen; });
        Surface s(200, 200, Point(0, 0), target);
        s.rt->clear(0, 0, 1, 1);
        Scribble scribble(coreBrush(8));
        brushtest::setUpAsActivities(scribble);
        scribble.setBrushType(c.type);

        scribble.paint(target, s.rt, s.world(c.x, 100));

        expectPixel(Surface::pixel(s.rt->newImage(), static_cast<int>(c.x), 100), c.expected);
    }
}

TEST_F(ScribbleGLTest, PaintDabCopiesTheTargetPixelsUnderIt) {
    // Every pixel of the target differs, so a dab sampling the wrong place shows.
    Sprite* target = brushtest::makeSprite(100, 80, [](int x, int y) {
        // The largest values are 99 * 2 = 198 and 79 * 3 = 237, so neither channel wraps round and
        // repeats a colour.
        return Color4B{static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 3), 128, 255};
    });
    Surface painted(200, 200, Point(250, 120), target);
    Scribble scribble(solidSprite(32, 32, Color4B{255, 255, 255, 255}));
    brushtest::setUpAsActivities(scribble);
    scribble.setBrushType(ScribbleBrushTypePaint);
    scribble.paint(target, painted.rt, painted.world(90, 110));  // the dab covers x 74..105, y 94..125

    // The same target drawn whole serves as the reference. Both surfaces are 200 x 200, so the
    // target has the same place in each and pixels can be compared at equal coordinates.
    Surface shown(200, 200, Point(0, 0), target);
    shown.showTarget();
    Image* dab = painted.rt->newImage();
    Image* whole = shown.rt->newImage();
    // The loops stay one pixel inside the dab's edge. A sample one row off changes green by 3 and
    // one two columns off changes red by 4, both beyond the tolerance of 2.
    for (int y = 95; y < 125; ++y) {
        for (int x = 75; x < 105; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            expectPixel(Surface::pixel(dab, x, y), Surface::pixel(whole, x, y), 2);
            // Stops at the first bad pixel instead of reporting up to 900 of them.
            if (HasFailure()) return;
        }
    }
    // Both points still lie on the target, which covers x 50 to 149 and y 60 to 139, so what
    // leaves them clear is the limit of the dab and not that of the target.
    expectPixel(Surface::pixel(dab, 110, 110), kClear);  // outside the dab
    expectPixel(Surface::pixel(dab, 90, 130), kClear);
}

TEST_F(ScribbleGLTest, FadedDabsGrowMoreOpaqueAwayFromTheBrushOrigin) {
    // Target and brush are plain white, so differences in alpha can come only from the fade.
    Surface s(200, 200, Point(0, 0), solidSprite(100, 100, Color4B{255, 255, 255, 255}));
    Scribble scribble(solidSprite(64, 64, Color4B{255, 255, 255, 255}));
    brushtest::setUpAsActivities(scribble);
    scribble.setBrushType(ScribbleBrushTypePaint);
    scribble.setTargetSolid(false);

    scribble.paint(s.target, s.rt, s.world(100, 100));  // the dab covers x 68..131, y 68..131

    Image* image = s.rt->newImage();
    const Color4B nearOrigin = Surface::pixel(image, 68, 131);  // brush texture's origin: its top-left
    const Color4B farCorner = Surface::pixel(image, 131, 68);
    EXPECT_LT(nearOrigin.a, 6);
    // 63.5 / 64 is the centre of the last of 64 pixels. The product is about 178.9, so alphas from
    // 176 to 181 pass.
    EXPECT_NEAR(farCorner.a, 255 * 0.7071 * 63.5 / 64, 3);
    EXPECT_EQ(farCorner.r, 255);  // colour is left as it is
}

TEST_F(ScribbleGLTest, StrokeSpacesDabsAQuarterOfTheScaledBrushWidth) {
    struct Case {
        const char* name;
        float length;
        float brushScale;
        int step;
        std::vector<int> dabs;  // offsets from `from`
    };
    // Dabs start at `from` and go on while their offset is below the length, which is why 24 gives
    // one dab and 100 gives five. The brush is 96 wide, so the step is 96 / 4 = 24; at scale 0.03
    // it would be 0.72, which truncates to 0 and is raised to 1.
    const Case cases[] = {
        {"10.7 apart: one dab, at from", 10.7f, 1, 24, {0}},
        {"0.5 apart: nothing", 0.5f, 1, 24, {}},
        {"exactly one step apart: `to` is left for the next stroke", 24, 1, 24, {0}},
        {"100 apart", 100, 1, 24, {0, 24, 48, 72, 96}},
        {"a step truncating to 0 runs at 1", 6, 0.03f, 1, {0, 1, 2, 3, 4, 5}},
    };
    Renderer* renderer = Director::getInstance()->getRenderer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface s(200, 100, Point(0, 0), solidSprite(200, 100, kRed));
        s.showTarget();
        Scribble scribble(coreBrush(4));
        brushtest::setUpAsActivities(scribble);
        scribble.getBrush()->setScale(c.brushScale);
        EXPECT_EQ(scribble.strokeStep(), c.step);

        // The renderer's counter keeps running, so only the difference belongs to this stroke. One
        // quad is expected for each dab, which also checks the shrunk brush, whose dabs leave no
        // pixel to look at.
        const unsigned int quadsBefore = renderer->getStats().quads;
        scribble.paint(s.target, s.rt, s.world(50, 50), s.world(50 + c.length, 50));
        EXPECT_EQ(renderer->getStats().quads - quadsBefore, c.dabs.size());
        if (c.brushScale != 1) continue;  // a shrunk core covers no pixel

        // Dabs where expected; untouched half a step on, and at `to`.
        Image* image = s.rt->newImage();
        // Going by 12, half a step, visits each place where a dab may be and the gap after it.
        for (int offset = 0; offset < 100; offset += 12) {
            SCOPED_TRACE(testing::Message() << "offset " << offset);
            const bool dab = std::find(c.dabs.begin(), c.dabs.end(), offset) != c.dabs.end();
            expectPixel(Surface::pixel(image, 50 + offset, 50), dab ? kClear : kRed);
        }
    }
}

TEST_F(ScribbleGLTest, BrushShaderIsSharedAndSetsItsDefaultsOnlyOnce) {
    Sprite* brush = coreBrush(4);
    Sprite* child = solidSprite(8, 8, kRed);
    // The child shows that the program is handed down to the brush's children as well.
    brush->addChild(child);
    Scribble first(brush);
    first.setBrushShader();

    GLProgram* program = ShaderCache::getInstance()->getProgram(Scribble::kShaderName);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(brush->getShaderProgram(), program);
    EXPECT_EQ(child->getShaderProgram(), program);
    EXPECT_FLOAT_EQ(uniformFloat("CC_alpha_value"), 0.0f);
    EXPECT_FLOAT_EQ(uniformFloat("CC_alpha_value1"), 0.1f);
    EXPECT_EQ(uniformInt("v_solid"), 1);
    // The size is that of the brush's own 96 x 96 texture, not of the 8 x 8 child.
    EXPECT_FLOAT_EQ(uniformFloat("v_texSize", 0), 96.0f);
    EXPECT_FLOAT_EQ(uniformFloat("v_texSize", 1), 96.0f);

    // Moves the value away from its default of 0.1; if the next call set the defaults again, the
    // check after it would read 0.1 instead of 0.
    first.setTargetAlphaTestValue(0);
    first.setBrushShader();  // already on the program: nothing changes
    EXPECT_FLOAT_EQ(uniformFloat("CC_alpha_value1"), 0.0f);

    Scribble second(coreBrush(4));
    second.setBrushShader();
    EXPECT_EQ(second.getBrush()->getShaderProgram(), program);  // found in the cache, not rebuilt
}

TEST_F(ScribbleGLTest, AlphaOutsideZeroToOneIsLoggedAndAppliedAllTheSame) {
    struct Case {
        bool target;
        float value;
        bool logged;
    };
    // The limits 0 and 1 count as inside the range. Values outside are not clamped: 1.5 must
    // arrive in the shader as 1.5.
    const Case cases[] = {
        {true, 1.5f, true},   {false, -0.25f, true}, {true, 0.5f, false},
        {false, 1.0f, false}, {true, 0.0f, false},
    };
    Scribble scribble(coreBrush(4));
    // Puts the program in the cache before the setters run and uniformFloat looks it up.
    scribble.setBrushShader();
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::setListener([&lines](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.target ? "target " : "brush ") << c.value);
        // Drops the lines of the case before, so the count below belongs to one setter call.
        lines.clear();
        if (c.target) {
            scribble.setTargetAlphaTestValue(c.value);
        } else {
            scribble.setBrushAlphaTestValue(c.value);
        }
        EXPECT_FLOAT_EQ(uniformFloat(c.target ? "CC_alpha_value1" : "CC_alpha_value"), c.value);
        if (!c.logged) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // Has to be an ASSERT, since the checks below index both lines. The first must begin with
        // the message, letter for letter; the second is an error line naming the source file and
        // the setter.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].second.find("Apha value must in [0.0,1.0]"), 0u);
        EXPECT_EQ(lines[1].first, LogLevel::Error);
        const char* operation = c.target ? "setTargetAlphaTestValue" : "setBrushAlphaTestValue";
        EXPECT_NE(lines[1].second.find("Scribble.cpp"), std::string::npos) << lines[1].second;
        EXPECT_NE(lines[1].second.find(operation), std::string::npos) << lines[1].second;
    }
    Log::setListener({});
}

TEST_F(ScribbleGLTest, RemovedSurfaceNoLongerHearsBackgroundAndForeground) {
    RenderTexture* surface = RenderTexture::create(16, 16);
    NotificationCenter* center = NotificationCenter::getInstance();
    const char* const names[] = {engine::EngineNotifications::comeToBackground,
                                 engine::EngineNotifications::comeToForeground};
    // A new surface registers itself for both events. Checking that first gives the later absence
    // a meaning.
    for (const char* name : names) EXPECT_TRUE(center->hasObserver(surface, name)) << name;
    Scribble::removeTargetObserver(surface);
    for (const char* name : names) EXPECT_FALSE(center->hasObserver(surface, name)) << name;
}

}  // namespace
