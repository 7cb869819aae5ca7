// The shared headless context really renders: a clear reaches the offscreen framebuffer and reads back.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "support/HeadlessContext.h"

namespace {

TEST(HeadlessGL, ConfigHasExactlyEightBitsPerChannel) {
    // The zeros guarantee that a channel getConfigBits leaves unfilled fails the comparison with
    // 8.
    int bits[4] = {};
    HeadlessContext::backend().getConfigBits(bits);
    for (int channel = 0; channel < 4; ++channel) EXPECT_EQ(bits[channel], 8) << "channel " << channel;
}

TEST(HeadlessGL, DrawableHasTheRequestedSize) {
    const engine::Size size = HeadlessContext::backend().getDrawableSize();
    EXPECT_EQ(size.width, HeadlessContext::kWidth);
    EXPECT_EQ(size.height, HeadlessContext::kHeight);
}

TEST(HeadlessGL, ClearColourReadsBack) {
    struct Case {
        float r, g, b, a;
        uint8_t expected[4];
    };
    // The expected bytes are exact because each component is a whole number of 255ths: 0.2 * 255 =
    // 51, 0.4 * 255 = 102, 0.6 * 255 = 153.
    const Case cases[] = {
        {1, 0, 0, 1, {255, 0, 0, 255}},
        {0, 1, 0, 1, {0, 255, 0, 255}},
        {0.2f, 0.4f, 0.6f, 1, {51, 102, 153, 255}},
        {0, 0, 0, 0, {0, 0, 0, 0}},
    };
    engine::HeadlessBackend& backend = HeadlessContext::backend();
    for (const Case& c : cases) {
        backend.bindDefaultFramebuffer();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
        // The read comes after present, so the picture has to survive being presented.
        backend.present();
        const std::vector<uint8_t> pixels = backend.readPixels();
        ASSERT_EQ(pixels.size(), size_t{HeadlessContext::kWidth} * HeadlessContext::kHeight * 4);
        // Corners and centre all carry the colour.
        const size_t probes[] = {0, pixels.size() / 2, pixels.size() - 4};
        // The middle probe starts on a pixel only while width times height is even, since it lies
        // at width * height * 2 bytes; size - 4 is the first byte of the last pixel.
        for (size_t at : probes) {
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(pixels[at + i], c.expected[i])
                    << "clear " << c.r << "," << c.g << "," << c.b << " byte " << at;
            }
        }
    }
}

TEST(HeadlessGL, ReadPixelsReturnsRowsTopToBottom) {
    engine::HeadlessBackend& backend = HeadlessContext::backend();
    backend.bindDefaultFramebuffer();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Paint the bottom row (GL row 0) red with a scissored clear.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, HeadlessContext::kWidth, 1);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The scissor test is state of the shared context: left on, it would confine the clears of
    // later tests to this one row.
    glDisable(GL_SCISSOR_TEST);
    const std::vector<uint8_t> pixels = backend.readPixels();
    // GL's row 0 is the last row of the returned picture, so its first byte follows kHeight - 1
    // full rows of four-byte pixels.
    const size_t lastRow = size_t{HeadlessContext::kHeight - 1} * HeadlessContext::kWidth * 4;
    EXPECT_EQ(pixels[lastRow + 0], 255);  // bottom of the picture: red
    EXPECT_EQ(pixels[lastRow + 2], 0);
    EXPECT_EQ(pixels[0], 0);  // top: blue
    EXPECT_EQ(pixels[2], 255);
}

}  // namespace
