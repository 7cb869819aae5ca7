/*
 * Maps rectangles through a 2D affine matrix, inverts it and combines it with simple steps. A
 * point maps to (a*x + c*y + tx, b*x + d*y + ty), and the methods return a new value and leave the
 * original unchanged.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The result is the upright box around the four mapped corners, so it can be larger than the
// shape: a 2 by 2 square turned by 45 degrees gives about 2.83 by 2.83.
Rect AffineTransform::apply(const Rect& r) const {
    Point p[4] = {apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
                  apply(Point(r.getMaxX(), r.getMaxY())), apply(Point(r.getMinX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    // A matrix that flattens the plane has no inverse; the identity is returned, which also avoids
    // dividing by zero.
    if (det == 0) return identity();
    float inv = 1.0f / det;
    return {inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty)};
}

// The new step acts before the existing ones, so the offset passes through the matrix: with a = 2
// and c = 0, moving x by 3 adds 6 to tx.
AffineTransform AffineTransform::translate(float x, float y) const {
    return {a, b, c, d, tx + a * x + c * y, ty + b * x + d * y};
}

// Scaling happens before the existing transform, so the translation stays as it was; rotate()
// follows the same order.
AffineTransform AffineTransform::scale(float sx, float sy) const {
    return {a * sx, b * sx, c * sy, d * sy, tx, ty};
}

AffineTransform AffineTransform::rotate(float radians) const {
    float s = std::sin(radians), co = std::cos(radians);
    return {a * co + c * s, b * co + d * s, c * co - a * s, d * co - b * s, tx, ty};
}

}  // namespace engine
