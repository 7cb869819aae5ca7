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
