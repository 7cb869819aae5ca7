#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include "engine/base/Point.h"
#include "engine/base/Rect.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    constexpr Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Only the linear part (for vectors).
    constexpr Point applyToVector(const Point& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;

    // this then `after`: the result maps p to after.apply(this->apply(p)).
    constexpr AffineTransform concat(const AffineTransform& after) const {
        return {a * after.a + b * after.c,          a * after.b + b * after.d,
                c * after.a + d * after.c,          c * after.b + d * after.d,
                tx * after.a + ty * after.c + after.tx, tx * after.b + ty * after.d + after.ty};
    }
    AffineTransform invert() const;
    AffineTransform translate(float x, float y) const;
    AffineTransform scale(float sx, float sy) const;
    // Rotation in radians, counter-clockwise.
    AffineTransform rotate(float radians) const;
};

}  // namespace engine
