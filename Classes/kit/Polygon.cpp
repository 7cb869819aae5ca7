/*
 * Sends a ray from the point towards greater x and counts the edges it meets; an odd count means
 * inside.
 */
#include "kit/Polygon.h"

#include <algorithm>

bool ptInPolygon(const engine::Point& point, const Polygon& polygon) {
    const int n = polygon.getVecNum();
    if (n < 3) return false;
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        const engine::Point a = polygon.getVectAt(i);
        const engine::Point b = polygon.getVectAt((i + 1) % n);
        if (a.y == b.y) continue;
        // The lower end belongs to an edge and the upper one doesn't, so a ray through the vertex
        // joining edges 0 to 5 and 5 to 10 counts one crossing at y 5.
        if (point.y < std::min(a.y, b.y) || point.y >= std::max(a.y, b.y)) continue;
        // Differences in single precision, product, quotient and sum in double precision.
        const float dy = point.y - a.y;
        const float dx = b.x - a.x;
        const float ey = b.y - a.y;
        const double x = static_cast<double>(dy) * static_cast<double>(dx) / static_cast<double>(ey) +
                         static_cast<double>(a.x);
        if (x > static_cast<double>(point.x)) ++crossings;
    }
    return (crossings % 2) == 1;
}
