/*
 * Does component-wise float arithmetic on positions and vectors, and derives length and distance
 * from it. The == operator compares exactly, so results of rounding arithmetic are matched with
 * fuzzyEquals instead.
 */
#pragma once
// A point or vector of two floats. Units depend on use: design points unless stated.
#include <cmath>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr Point operator/(float s) const { return {x / s, y / s}; }
    Point& operator+=(const Point& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Point& operator-=(const Point& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Point& o) const { return !(*this == o); }

    float getLength() const { return std::sqrt(x * x + y * y); }
    float getDistance(const Point& o) const { return (*this - o).getLength(); }
    // The tolerance applies to each axis separately and includes its limit, so it covers a square,
    // not a circle: with variance 1, (0, 0) and (1, 1) match although they are about 1.41 apart.
    bool fuzzyEquals(const Point& o, float variance) const {
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }
};

}  // namespace engine
