#pragma once
// The process-wide screen values. Written once by the launch sequence, read everywhere after it.
// Sizes are in design-resolution units unless stated otherwise.
#include "engine/base/Point.h"
#include "engine/base/Size.h"

// The design size the game is drawn for (1024 x 768).
extern engine::Size design_size;
// The design resolution: the screen's own aspect ratio, at least the effective design size on both axes.
extern engine::Size screenSize;
// 0: standard resources; 1: HD resources, every design coordinate doubled.
extern int resourceType;
// The larger of the two screen-to-design ratios.
extern float contentScale;
// Half the surplus of screenSize over the effective design size, horizontally and vertically.
extern float blankArea_width;
extern float blankArea_height;

// What the adaptation rule gives for one pixel size.
struct ScreenLayout {
    float contentScale = 1;
    float viewScale = 1;  // the smaller ratio: the drawing view's scale on both axes
    engine::Size screenSize;
    float blankWidth = 0;
    float blankHeight = 0;
};

// The adaptation rule: maps `effectiveDesign` (design units) onto a screen of `pixels`.
ScreenLayout computeScreenLayout(const engine::Size& pixels, const engine::Size& effectiveDesign);

// Android: always standard resources. iPad: HD when a pixel side is strictly over 2000. Everywhere else
// (the desktop, the web) HD when the design is drawn at strictly more than kHdPixelsPerPoint pixels a
// point: there the standard pictures would be stretched visibly soft.
constexpr float kHdPixelsPerPoint = 1.25f;
int chooseResourceType(bool supportHD, int platform, const engine::Size& pixels, const engine::Size& design);

// design_size, doubled on both axes when resourceType is 1.
engine::Size effectiveDesignSize();

// A point of the 1024 x 768 design placed proportionally on screenSize (keeps corner buttons in corners).
engine::Point proportionalPosition(float x, float y);
