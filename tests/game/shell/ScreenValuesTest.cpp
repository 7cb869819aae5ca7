#include "shell/ScreenValues.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"

using engine::Application;
using engine::Size;

namespace {

struct LayoutCase {
    Size pixels;
    float contentScale;
    Size screen;
    float blankWidth;
    float blankHeight;
    float backgroundScale;  // contentScale / the view's scale: how much the background is enlarged
};

const LayoutCase kLayouts[] = {
    {{1024, 768}, 1.0f, {1024, 768}, 0, 0, 1.0f},
    {{1280, 800}, 1.25f, {1228.8f, 768}, 102.4f, 0, 1.2f},
    {{800, 480}, 0.78125f, {1280, 768}, 128, 0, 1.25f},
    {{1920, 1080}, 1.875f, {1365.333f, 768}, 170.667f, 0, 1.333f},
    {{2048, 1536}, 2.0f, {1024, 768}, 0, 0, 1.0f},
    // Narrower than 4:3: the margin is vertical.
    {{1024, 1024}, 1.333f, {1024, 1024}, 0, 128, 1.333f},
};

TEST(ScreenValuesTest, AdaptationRuleFillsTheScreenWithTheDesignArea) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(testing::Message() << c.pixels.width << " x " << c.pixels.height);
        ScreenLayout layout = computeScreenLayout(c.pixels, Size(1024, 768));
        EXPECT_NEAR(layout.contentScale, c.contentScale, 1e-3);
        EXPECT_NEAR(layout.screenSize.width, c.screen.width, 1e-3);
        EXPECT_NEAR(layout.screenSize.height, c.screen.height, 1e-3);
        EXPECT_NEAR(layout.blankWidth, c.blankWidth, 1e-3);
        EXPECT_NEAR(layout.blankHeight, c.blankHeight, 1e-3);
        EXPECT_NEAR(layout.contentScale / layout.viewScale, c.backgroundScale, 1e-3);
        // The design resolution keeps the screen's aspect ratio, so the view scale maps it onto every pixel.
        EXPECT_NEAR(layout.screenSize.width * layout.viewScale, c.pixels.width, 1e-2);
        EXPECT_NEAR(layout.screenSize.height * layout.viewScale, c.pixels.height, 1e-2);
    }
}

TEST(ScreenValuesTest, HdDesignAreaIsDoubled) {
    ScreenLayout layout = computeScreenLayout(Size(2732, 2048), Size(2048, 1536));
    EXPECT_NEAR(layout.screenSize.height, 1536, 1e-3);
    EXPECT_NEAR(layout.screenSize.width, 2732 * 1536.0f / 2048, 1e-2);
    EXPECT_NEAR(layout.blankWidth, (layout.screenSize.width - 2048) * 0.5f, 1e-3);
}

TEST(ScreenValuesTest, HdResourcesByPlatformAndScreen) {
    struct Case {
        bool supportHD;
        int platform;
        Size pixels;
        int expected;
    };
    const int android = Application::kPlatformAndroid, ipad = Application::kPlatformIPad,
              desktop = Application::kPlatformLinux, web = Application::kPlatformWeb;
    const Case cases[] = {
        // Android: never HD, however large the screen.
        {true, android, {2048, 1536}, 0},
        {true, android, {2400, 1080}, 0},
        {true, android, {3840, 2160}, 0},
        // iPad: a pixel side strictly over 2000.
        {true, ipad, {2048, 1536}, 1},
        {true, ipad, {1536, 2048}, 1},
        {true, ipad, {2000, 1500}, 0},
        {true, ipad, {2001, 1500}, 1},
        {true, ipad, {1920, 1080}, 0},  // 1.4 pixels a point is no reason there
        {true, ipad, {1024, 768}, 0},
        {false, ipad, {2048, 1536}, 0},
        // The desktop and the web: strictly more than 1.25 pixels a design point on the shorter fit.
        {true, desktop, {1024, 768}, 0},
        {true, desktop, {1280, 960}, 0},  // exactly 1.25
        {true, desktop, {1281, 961}, 1},
        {true, desktop, {1280, 800}, 0},   // 1.04: the height decides
        {true, desktop, {1920, 1080}, 1},  // 1.41
        {true, desktop, {2400, 1080}, 1},
        {true, desktop, {1080, 1920}, 0},  // portrait: 1.05
        {true, desktop, {2560, 1600}, 1},
        {false, desktop, {2560, 1600}, 0},
        {true, web, {1920, 1080}, 1},
        {true, web, {1280, 800}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "platform " << c.platform << ", " << c.pixels.width << " x "
                                        << c.pixels.height << ", HD " << c.supportHD);
        EXPECT_EQ(chooseResourceType(c.supportHD, c.platform, c.pixels, {1024, 768}), c.expected);
    }
}

}  // namespace
