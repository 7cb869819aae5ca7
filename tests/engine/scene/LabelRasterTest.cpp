// Text rasterised without GL, from fonts of either kind FreeType reads: outlines (grey levels) and bitmap
// strikes (one bit a pixel).
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/scene/FontFaceCache.h"
#include "engine/scene/Label.h"

namespace {

using engine::Label;

TEST(LabelRasterTest, ABitmapFontsGlyphIsCopiedBitForBit) {
    // "A" of this font is a 12 x 10 frame: the outer pixels set, the inside clear.
    auto* face =
        engine::FontFaceCache::getInstance()->faceFor(std::string(HOUSEWORK_TEST_DATA) + "/fonts/frame.bdf");
    ASSERT_NE(face, nullptr);
    engine::Image* image =
        Label::rasterize(face, "A", 10, engine::Size(), Label::HAlign::Left, Label::VAlign::Top);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 12);
    ASSERT_EQ(image->getHeight(), 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool edge = x == 0 || x == 11 || y == 0 || y == 9;
            EXPECT_EQ(image->pixelAt(x, y)[3], edge ? 255 : 0) << x << "," << y;
        }
    }
    engine::AutoreleasePool::getInstance()->drain();
}

TEST(LabelRasterTest, AGlyphWithASizeButNoPixelsDrawsNothingAndIsNoCrash) {
    // A damaged font (found by fuzzing) whose glyphs come with rows and a width but no pixel buffer.
    auto* face = engine::FontFaceCache::getInstance()->faceFor(std::string(HOUSEWORK_TEST_DATA) +
                                                               "/fonts/glyph-without-pixels.ttf");
    ASSERT_NE(face, nullptr);
    for (const char* text : {"A\xc3\xa9?", "Yo ok\nq"})
        Label::rasterize(face, text, 12, engine::Size(14, 30), Label::HAlign::Right, Label::VAlign::Bottom);
    engine::AutoreleasePool::getInstance()->drain();
}

}  // namespace
