/*
 * Stores an origin and a size and works out edges and centre on demand, so moving the origin moves
 * them all. Both hit tests read these edges and rely on sizes that are not negative: a negative
 * width puts the maximum left of the minimum, and no point is contained.
 */
#pragma once
// An axis-aligned rectangle: origin (bottom-left) and size. "contains" and "intersects" include the border.
#include <algorithm>

#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace engine {

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }

    constexpr bool containsPoint(const Point& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Negates "one ends before the other starts" on either axis. For x spans 0..10 and 10..20,
        // 10 < 10 is false, so touching edges count.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

}  // namespace engine
