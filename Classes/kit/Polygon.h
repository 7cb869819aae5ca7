#pragma once
// A closed outline: an ordered list of vertices, closed from the last back to the first.
#include <vector>

#include "engine/base/Point.h"

class Polygon {
public:
    void addVec(const engine::Point& vertex) { vertices_.push_back(vertex); }
    int getVecNum() const { return static_cast<int>(vertices_.size()); }
    // A copy of vertex i; throws std::out_of_range for an index outside the list.
    engine::Point getVectAt(int index) const { return vertices_.at(static_cast<size_t>(index)); }

private:
    std::vector<engine::Point> vertices_;
};

// Crossing-number test: true when the point lies inside the polygon. Points on a left or bottom edge
// of an unrotated rectangle are inside, on its right or top edge outside; fewer than three vertices
// contain nothing.
bool ptInPolygon(const engine::Point& point, const Polygon& polygon);
