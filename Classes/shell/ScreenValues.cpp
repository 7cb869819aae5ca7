/*
 * Holds the shared screen values and the arithmetic behind them. The layout and resource rules
 * work on their arguments alone, while the last two functions read the globals, so these must be
 * set first.
 */
#include "shell/ScreenValues.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Application.h"

engine::Size design_size;
engine::Size screenSize;
int resourceType = 0;
float contentScale = 1.0f;
float blankArea_width = 0;
float blankArea_height = 0;

ScreenLayout computeScreenLayout(const engine::Size& pixels, const engine::Size& effectiveDesign) {
    ScreenLayout layout;
    float rW = pixels.width / effectiveDesign.width;
    float rH = pixels.height / effectiveDesign.height;
    layout.contentScale = std::max(rW, rH);
    // The smaller ratio keeps the whole design visible. For 1920 x 1080 pixels and a 1024 x 768
    // design the ratios are 1.875 and 1.40625, so screenSize is about 1365.3 x 768 and blankWidth
    // about 170.7.
    layout.viewScale = std::min(rW, rH);
    layout.screenSize = engine::Size(pixels.width / layout.viewScale, pixels.height / layout.viewScale);
    layout.blankWidth = std::fabs(layout.screenSize.width - effectiveDesign.width) * 0.5f;
    layout.blankHeight = std::fabs(layout.screenSize.height - effectiveDesign.height) * 0.5f;
    return layout;
}

int chooseResourceType(bool supportHD, int platform, const engine::Size& pixels, const engine::Size& design) {
    if (!supportHD || platform == engine::Application::kPlatformAndroid) return 0;
    if (platform == engine::Application::kPlatformIPad)
        return pixels.width > 2000 || pixels.height > 2000 ? 1 : 0;
    const float pixelsPerPoint = std::min(pixels.width / design.width, pixels.height / design.height);
    return pixelsPerPoint > kHdPixelsPerPoint ? 1 : 0;
}

engine::Size effectiveDesignSize() {
    return resourceType == 1 ? design_size * 2 : design_size;
}

engine::Point proportionalPosition(float x, float y) {
    // An HD screenSize is already doubled, so dividing by the undoubled design_size also scales
    // the point up.
    return engine::Point(x * screenSize.width / design_size.width,
                         y * screenSize.height / design_size.height);
}
