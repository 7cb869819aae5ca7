#pragma once
// The geometry of the bot's finger: where to take an item to, how far one move goes, the zigzag a tool
// is scrubbed along and the spiral of offsets that widens the scrubbing stroke after stroke. All in
// world points (what the kit's rectangles use), origin bottom-left.
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/Rect.h"

namespace autoplay {

class DragPlanner {
public:
    // Kept between a point the bot aims at and the edge of an item's move rectangle, so that rounding
    // never takes the item's centre out of it.
    static constexpr float kEdgeMargin = 2;

    // `rect` clamped into `bounds` (the part they share; a degenerate rect at the nearest edge when they
    // do not meet).
    static engine::Rect clampRect(const engine::Rect& rect, const engine::Rect& bounds);
    // `point` moved into `bounds` shrunk by kEdgeMargin (the nearest such point).
    static engine::Point clampInside(const engine::Point& point, const engine::Rect& bounds);
    // Where to take an item whose centre must stay inside `moveRect` so that it lands on `target`: the
    // middle of the part of the target the centre can reach, else the reachable point nearest the target.
    static engine::Point goal(const engine::Rect& target, const engine::Rect& moveRect);
    // One move of at most `maxStep` points from `from` towards `to`.
    static engine::Point step(const engine::Point& from, const engine::Point& to, float maxStep);
    // The turning points of a zigzag over `area`: rows `rowGap` apart from bottom to top, left to right
    // and back. Joined by straight moves, it passes over every point of the area within rowGap / 2.
    static std::vector<engine::Point> zigzag(const engine::Rect& area, float rowGap);
    // The k-th offset of a square spiral of pitch `pitch`: (0, 0), then the 8 points of the first ring
    // counter-clockwise from (pitch, 0), then the 16 of the second ring, and so on.
    static engine::Point spiralOffset(int k, float pitch);
    // `rect` moved by `offset` and grown by `margin` on every side.
    static engine::Rect shiftAndGrow(const engine::Rect& rect, const engine::Point& offset, float margin);
};

}  // namespace autoplay
