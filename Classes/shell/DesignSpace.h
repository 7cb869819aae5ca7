#pragma once
// Design units and the HD set. Activity layers, handlers and the kit place things in design units of the
// standard resource set (1024 x 768); with the HD set (resourceType 1) every fixed coordinate, offset,
// rectangle and font size doubles. Durations, angles, scales, jump heights and fractions of a picture's
// size or of screenSize never do: do not pass those through hd().
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "shell/ScreenValues.h"

// A design number of the standard set, in the units of the set in use (doubled for HD).
inline float hd(float value) {
    return resourceType == 1 ? value * 2 : value;
}
inline engine::Point hd(const engine::Point& p) {
    return engine::Point(hd(p.x), hd(p.y));
}
inline engine::Point hd(float x, float y) {
    return engine::Point(hd(x), hd(y));
}
inline engine::Size hd(const engine::Size& s) {
    return engine::Size(hd(s.width), hd(s.height));
}
inline engine::Rect hd(const engine::Rect& r) {
    return engine::Rect(hd(r.origin), hd(r.size));
}

// Layer space and world (touch) space. An activity layer stands in the content box, whose bottom-left
// corner is at the screen margins (blankArea_width, blankArea_height) in world points; the margins are
// already in the units of the set in use. The kit works in world points: move areas, target and drop
// rectangles, touch locations. A rectangle or point of the layer becomes one of the world here, once; on
// a 4:3 screen the two are the same.
engine::Point layerToWorld(const engine::Point& layerPoint);
engine::Rect layerToWorld(const engine::Rect& layerRect);
engine::Point worldToLayer(const engine::Point& worldPoint);
// Design numbers of the standard set, in the layer: doubled for HD (hd()), then moved into world points.
// What an activity gives setMoveRect, addTargetRect or a drop area.
engine::Rect designRectToWorld(float x, float y, float width, float height);
engine::Point designPointToWorld(float x, float y);
