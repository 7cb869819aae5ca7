/*
 * Checks how the view fits a design area into a frame under three resolution policies, and how it
 * converts between window pixels and design points. The tests share one view, so each sets the
 * frame size and then the design resolution before it reads anything. Scale, viewport and visible
 * area are all worked out from those two sizes and the policy.
 */
#include <gtest/gtest.h>

#include "engine/platform/GLView.h"

namespace {

using engine::GLView;
using engine::Point;
using engine::ResolutionPolicy;

// The view fields are the expected viewport in frame pixels; the visible area is expected in
// design points.
struct ShowAllCase {
    float frameW, frameH, designW, designH;
    float scale;
    float viewX, viewY, viewW, viewH;
};

// Show-all: one scale for both axes (the smaller ratio), the design area centred in the frame.
const ShowAllCase kShowAll[] = {
    {1024, 768, 1024, 768, 1, 0, 0, 1024, 768},          // same size
    {2048, 1536, 1024, 768, 2, 0, 0, 2048, 1536},        // retina iPad
    {1280, 720, 1024, 768, 0.9375f, 160, 0, 960, 720},   // wider than the design: bars left and right
    {800, 1000, 1024, 768, 0.78125f, 0, 200, 800, 600},  // taller: bars top and bottom
    {512, 384, 1024, 768, 0.5f, 0, 0, 512, 384},         // smaller window
};

TEST(GLViewTest, ShowAllScaleViewportAndVisibleSize) {
    GLView* view = GLView::getInstance();
    for (const ShowAllCase& c : kShowAll) {
        SCOPED_TRACE(testing::Message() << c.frameW << "x" << c.frameH);
        view->setFrameSize(c.frameW, c.frameH);
        view->setDesignResolutionSize(c.designW, c.designH, ResolutionPolicy::ShowAll);
        // For 1280x720 the ratios are 1.25 and 0.9375, and the smaller wins. The design is then
        // 1024 * 0.9375 = 960 pixels wide, which leaves (1280 - 960) / 2 = 160 on each side.
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
        EXPECT_FLOAT_EQ(view->getVisibleSize().width, c.designW);
        EXPECT_FLOAT_EQ(view->getVisibleSize().height, c.designH);
        EXPECT_FLOAT_EQ(view->getVisibleOrigin().x, 0);
        EXPECT_FLOAT_EQ(view->getVisibleOrigin().y, 0);
        const engine::Rect viewport = view->getViewportRect();
        EXPECT_FLOAT_EQ(viewport.origin.x, c.viewX);
        EXPECT_FLOAT_EQ(viewport.origin.y, c.viewY);
        EXPECT_FLOAT_EQ(viewport.size.width, c.viewW);
        EXPECT_FLOAT_EQ(viewport.size.height, c.viewH);
    }
}

TEST(GLViewTest, PixelsTopLeftBecomePointsBottomLeftAndBack) {
    struct Case {
        float frameW, frameH;
        float px, py;  // window pixels, origin top-left
        float x, y;    // design points, origin bottom-left
    };
    const Case cases[] = {
        {1024, 768, 0, 0, 0, 768},         // top-left corner
        {1024, 768, 0, 768, 0, 0},         // bottom-left corner
        {1024, 768, 512, 384, 512, 384},   // centre
        {2048, 1536, 2048, 0, 1024, 768},  // top-right, scale 2
        {2048, 1536, 100, 1436, 50, 50},
        {1280, 720, 160, 720, 0, 0},             // bottom-left of the centred design area
        {1280, 720, 1120, 0, 1024, 768},         // its top-right
        {1280, 720, 0, 360, -170.666667f, 384},  // in the left bar: outside the design area
    };
    GLView* view = GLView::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameW << "x" << c.frameH << " at " << c.px << "," << c.py);
        view->setFrameSize(c.frameW, c.frameH);
        view->setDesignResolutionSize(1024, 768, ResolutionPolicy::ShowAll);
        // For pixel (0, 360) in 1280x720, x is (0 - 160) / 0.9375 = -170.67 and y is (720 - 360) /
        // 0.9375 = 384. Points outside the design area are not clamped.
        const Point p = view->convertPixelsToPoints(c.px, c.py);
        EXPECT_NEAR(p.x, c.x, 1e-3);
        EXPECT_NEAR(p.y, c.y, 1e-3);
        // The way back must undo both the flip of the y axis and the offset of the bars.
        const Point back = view->convertPointsToPixels(p);
        EXPECT_NEAR(back.x, c.px, 1e-3);
        EXPECT_NEAR(back.y, c.py, 1e-3);
    }
}

TEST(GLViewTest, ExactFitAndNoBorderScaleAsNamed) {
    GLView* view = GLView::getInstance();
    view->setFrameSize(1280, 720);
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    // Each axis takes its own ratio, 1280 / 1024 and 720 / 768, so the picture is stretched.
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 0.9375f);
    EXPECT_FLOAT_EQ(view->getVisibleSize().width, 1024);

    // The larger ratio, 1.25, now serves both axes. The frame shows 720 / 1.25 = 576 of the 768
    // points in height, and the hidden 192 are split evenly, so the visible part starts at y = 96.
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::NoBorder);
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.25f);
    EXPECT_FLOAT_EQ(view->getVisibleSize().width, 1024);
    EXPECT_FLOAT_EQ(view->getVisibleSize().height, 576);
    EXPECT_FLOAT_EQ(view->getVisibleOrigin().y, 96);
    // Leaves the shared view with the policy the other tests here use; the frame size stays at
    // 1280x720.
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::ShowAll);
}

}  // namespace
