/*
 * Plain geometry behind the bot's drags and scrubbing, with no state kept between calls. A drag
 * takes its destination from goal(), which clamps the target into the item's move rectangle and
 * then keeps off the edge, and step() cuts the way there into bounded moves. For scrubbing,
 * spiralOffset() and shiftAndGrow() place a widened area, and zigzag() turns an area into the
 * points to pass through.
 */
#include "autoplay/DragPlanner.h"

#include <algorithm>
#include <cmath>

using engine::Point;
using engine::Rect;

namespace autoplay {

Rect DragPlanner::clampRect(const Rect& rect, const Rect& bounds) {
    const float minX = std::clamp(rect.getMinX(), bounds.getMinX(), bounds.getMaxX());
    const float maxX = std::clamp(rect.getMaxX(), bounds.getMinX(), bounds.getMaxX());
    const float minY = std::clamp(rect.getMinY(), bounds.getMinY(), bounds.getMaxY());
    const float maxY = std::clamp(rect.getMaxY(), bounds.getMinY(), bounds.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Point DragPlanner::clampInside(const Point& point, const Rect& bounds) {
    // The margin is capped at half the side so that the limits given to std::clamp cannot cross,
    // which would be undefined. In bounds 3 wide it drops from 2 to 1.5, and both limits meet at
    // the middle.
    const float marginX = std::min(kEdgeMargin, bounds.size.width * 0.5f);
    const float marginY = std::min(kEdgeMargin, bounds.size.height * 0.5f);
    return Point(std::clamp(point.x, bounds.getMinX() + marginX, bounds.getMaxX() - marginX),
                 std::clamp(point.y, bounds.getMinY() + marginY, bounds.getMaxY() - marginY));
}

Point DragPlanner::goal(const Rect& target, const Rect& moveRect) {
    // A target outside moveRect collapses onto the nearest edge, so its middle lies on that edge
    // and clampInside then pulls it inward by the margin.
    const Rect reachable = clampRect(target, moveRect);
    return clampInside(Point(reachable.getMidX(), reachable.getMidY()), moveRect);
}

Point DragPlanner::step(const Point& from, const Point& to, float maxStep) {
    const Point delta = to - from;
    const float length = std::hypot(delta.x, delta.y);
    // Returning `to` itself makes the last move land exactly, without rounding, and keeps a zero
    // length out of the division below.
    if (length <= maxStep || length == 0) return to;
    return from + delta * (maxStep / length);
}

std::vector<Point> DragPlanner::zigzag(const Rect& area, float rowGap) {
    // Rounding up only ever narrows the gap: a height of 100 with rowGap 40 gives 3 rows, 33.3
    // apart, at 16.7, 50 and 83.3. A flat area still gets one row. rowGap must be above zero.
    const int rows = std::max(1, static_cast<int>(std::ceil(area.size.height / rowGap)));
    // Rows sit half a gap inside the top and bottom edges, so the edges are covered too.
    const float gap = area.size.height / static_cast<float>(rows);
    std::vector<Point> turns;
    for (int row = 0; row < rows; ++row) {
        const float y = area.getMinY() + gap * (static_cast<float>(row) + 0.5f);
        const bool leftToRight = row % 2 == 0;
        turns.emplace_back(leftToRight ? area.getMinX() : area.getMaxX(), y);
        turns.emplace_back(leftToRight ? area.getMaxX() : area.getMinX(), y);
    }
    return turns;
}

Point DragPlanner::spiralOffset(int k, float pitch) {
    if (k <= 0) return Point(0, 0);
    // Ring r holds 8 r points; find the ring of k and its place on it.
    int ring = 1;
    int first = 1;
    // `first` is the index at which the ring starts: 1 for ring 1, 9 for ring 2, 25 for ring 3.
    while (k >= first + 8 * ring) {
        first += 8 * ring;
        ++ring;
    }
    int place = k - first;  // 0 .. 8 ring - 1, counter-clockwise from (ring, 0)
    int x = ring;
    int y = 0;
    // Up the right side, left along the top, down the left side, right along the bottom, up to the start.
    const struct {
        int dx, dy, length;
    } legs[] = {{0, 1, ring}, {-1, 0, 2 * ring}, {0, -1, 2 * ring}, {1, 0, 2 * ring}, {0, 1, ring - 1}};
    // Each leg uses up part of `place`. For k = 3, place is 2: one move up to (1, 1), then one
    // left to (0, 1). The legs add up to 8 ring - 1 moves, the largest place there is.
    for (const auto& leg : legs) {
        const int moves = std::min(place, leg.length);
        x += leg.dx * moves;
        y += leg.dy * moves;
        place -= moves;
        if (place == 0) break;
    }
    return Point(static_cast<float>(x) * pitch, static_cast<float>(y) * pitch);
}

Rect DragPlanner::shiftAndGrow(const Rect& rect, const Point& offset, float margin) {
    return Rect(rect.getMinX() + offset.x - margin, rect.getMinY() + offset.y - margin,
                rect.size.width + 2 * margin, rect.size.height + 2 * margin);
}

}  // namespace autoplay
