/*
 * Draws labels into the headless context and judges them by the pixels read back. The usual path
 * is to create a label, put its bottom-left corner at a known point, draw it with DrawnFrame and
 * compare the box of lit pixels with the label's content size. Points and pixels coincide in that
 * frame, so the two can be compared without conversion. Both fixtures drain the autorelease pool
 * after a test, so a label must not be used beyond the test that made it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DrawnFrame.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

const std::string kFont = std::string(HOUSEWORK_SOURCE_DIR) + "/Resources/fonts/Marker Felt.ttf";

class LabelGLTest : public testing::Test {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }
    // A label with its bottom-left corner at `origin`.
    static Label* placed(Label* label, const Point& origin) {
        label->setAnchorPoint(Point(0, 0));
        label->setPosition(origin);
        return label;
    }
};

TEST_F(LabelGLTest, TextIsDrawnInTheLabelColourInsideItsContentRectangle) {
    Label* label = Label::create("Housework", kFont, 40);
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color3B{255, 0, 0});
    placed(label, Point(100, 200));
    const Size size = label->getContentSize();
    EXPECT_GT(size.width, 100);
    EXPECT_GE(size.height, 40);

    const DrawnFrame frame = DrawnFrame::draw(label);
    // A threshold below the default of 100 lets fainter edge pixels count too, which makes the
    // bounds below stricter.
    const DrawnFrame::Box box = frame.litBox(60);
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.minX, 100);
    EXPECT_LE(box.maxX, 100 + size.width);
    EXPECT_GE(box.minY, 200);
    EXPECT_LE(box.maxY, 200 + size.height);
    int red = 0;
    for (int y = box.minY; y <= box.maxY; ++y)
        for (int x = box.minX; x <= box.maxX; ++x) {
            // The background is black, so a half-covered edge pixel is a darker red and its green
            // and blue still have to be 0.
            const Color4B c = frame.color(x, y);
            EXPECT_EQ(c.g, 0);
            EXPECT_EQ(c.b, 0);
            if (c.r > 200) ++red;
        }
    EXPECT_GT(red, 200);  // solid strokes, not just anti-aliased edges
}

TEST_F(LabelGLTest, AContextLossRedrawsTheTextIntoANewTexture) {
    Label* label = Label::create("Housework", kFont, 40);
    ASSERT_NE(label, nullptr);
    placed(label, Point(100, 200));
    const Texture2D* before = label->getTexture();
    // No context is really lost here; the reload is called directly. `before` is compared as an
    // address and not dereferenced, since the old texture may be gone by then.
    TextureCache::getInstance()->reloadAllTextures();
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_NE(label->getTexture(), before);
    EXPECT_FALSE(DrawnFrame::draw(label).litBox(60).empty());
}

TEST_F(LabelGLTest, TextWrapsInsideItsTextAreaAndChangingTheTextRedraws) {
    const std::string text = "Are you sure you want to quit the game?";
    Label* line = Label::create(text, kFont, 30);
    // The height of 0 leaves the area open downwards: the width stays 200 while the height follows
    // the number of lines.
    Label* wrapped = Label::create(text, kFont, 30, Size(200, 0), Label::HAlign::Left);
    ASSERT_TRUE(line && wrapped);
    EXPECT_GT(line->getContentSize().width, 400);
    EXPECT_EQ(wrapped->getContentSize().width, 200);
    // Text more than 400 wide cannot fit into two lines of 200, so there must be at least three.
    EXPECT_GE(wrapped->getContentSize().height, 3 * line->getContentSize().height);

    placed(wrapped, Point(50, 100));
    DrawnFrame::Box box = DrawnFrame::draw(wrapped).litBox();
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.minX, 50);
    EXPECT_LE(box.maxX, 250);
    // The bound is two line heights, not three, because the glyphs need not fill the first line to
    // its top or the last to its bottom.
    EXPECT_GT(box.maxY - box.minY, 2 * line->getContentSize().height);

    wrapped->setString("Yes");
    // The size is read before anything is drawn, so setString() has to update the layout by
    // itself.
    EXPECT_LT(wrapped->getContentSize().height, 2 * line->getContentSize().height);
    box = DrawnFrame::draw(wrapped).litBox();
    EXPECT_LT(box.maxY - box.minY, line->getContentSize().height);
}

struct AlignmentCase {
    const char* name;
    Label::HAlign h;
    Label::VAlign v;
    float expectCentreX, expectCentreY;  // of the drawn text, as fractions of the 400 x 200 area
};
// GoogleTest calls this when it prints a parameter; without it a failure would show the struct as
// raw bytes.
void PrintTo(const AlignmentCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelAlignmentGLTest : public testing::TestWithParam<AlignmentCase> {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }
};

TEST_P(LabelAlignmentGLTest, TextSitsWhereItsAlignmentSaysInTheArea) {
    const AlignmentCase& c = GetParam();
    Label* label = Label::create("Mm", kFont, 40, Size(400, 200), c.h, c.v);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(Point(100, 100));
    EXPECT_EQ(label->getContentSize(), Size(400, 200));
    const DrawnFrame::Box box = DrawnFrame::draw(label).litBox();
    ASSERT_FALSE(box.empty());
    // Takes off the label's origin and divides by the area: a box centred on pixel 300 gives (300
    // - 100) / 400 = 0.5. The tolerances come to 40 pixels across and 30 up or down. Since y
    // counts upwards, Top is expected near 1 and Bottom near 0.
    const float centreX = ((box.minX + box.maxX) / 2.0f - 100) / 400;
    const float centreY = ((box.minY + box.maxY) / 2.0f - 100) / 200;
    EXPECT_NEAR(centreX, c.expectCentreX, 0.1f);
    EXPECT_NEAR(centreY, c.expectCentreY, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelAlignmentGLTest,
    testing::Values(AlignmentCase{"LeftTop", Label::HAlign::Left, Label::VAlign::Top, 0.07f, 0.88f},
                    AlignmentCase{"CenterCenter", Label::HAlign::Center, Label::VAlign::Center, 0.5f, 0.5f},
                    AlignmentCase{"RightBottom", Label::HAlign::Right, Label::VAlign::Bottom, 0.93f, 0.12f}),
    [](const testing::TestParamInfo<AlignmentCase>& p) { return std::string(p.param.name); });

}  // namespace
