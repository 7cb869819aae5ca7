/*
 * Shifts points and rectangles between layer and world space by the screen margins, read afresh on
 * each call.
 */
#include "shell/DesignSpace.h"

using engine::Point;
using engine::Rect;

namespace {
Point margins() {
    return Point(blankArea_width, blankArea_height);
}
}  // namespace

Point layerToWorld(const Point& layerPoint) {
    return layerPoint + margins();
}

Rect layerToWorld(const Rect& layerRect) {
    return Rect(layerToWorld(layerRect.origin), layerRect.size);
}

Point worldToLayer(const Point& worldPoint) {
    return worldPoint - margins();
}

Rect designRectToWorld(float x, float y, float width, float height) {
    return layerToWorld(hd(Rect(x, y, width, height)));
}

// With resourceType 1 and margins (10, 20), design point (100, 50) doubles to (200, 100), then
// shifts to (210, 120).
Point designPointToWorld(float x, float y) {
    return layerToWorld(hd(x, y));
}
