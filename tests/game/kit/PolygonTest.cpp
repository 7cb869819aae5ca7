/*
 * Checks the point-in-polygon test on hand-built shapes and on the outlines that items report. A
 * plain square settles which borders count as inside, short or badly indexed polygons cover the
 * limits, and turned and scaled items show that getPolygon() gives corners in the same coordinates
 * as the tested point.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Point.h"
#include "kit/Polygon.h"
#include "kit/TargetRectMoveItem.h"

using engine::Point;

namespace {

// Lists the corners in order around the square from (x, y), so index 2 is the corner opposite the
// first.
Polygon square(float x, float y, float size) {
    Polygon p;
    p.addVec(Point(x, y));
    p.addVec(Point(x + size, y));
    p.addVec(Point(x + size, y + size));
    p.addVec(Point(x, y + size));
    return p;
}

struct HitCase {
    const char* name;
    Point point;
    bool inside;
};
// Named cases read well in test lists and failures.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }


class SquareHitTest : public testing::TestWithParam<HitCase> {};

// Half-open edges let squares side by side share a border without both claiming it: (10, 5) is
// outside this one but on the left edge of a square starting at x 10.
TEST_P(SquareHitTest, LeftAndBottomEdgesAreInsideRightAndTopOutside) {
    EXPECT_EQ(ptInPolygon(GetParam().point, square(0, 0, 10)), GetParam().inside) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SquareHitTest,
    testing::Values(HitCase{"centre", {5, 5}, true}, HitCase{"left edge", {0, 5}, true},
                    HitCase{"bottom edge", {5, 0}, true}, HitCase{"bottom-left corner", {0, 0}, true},
                    HitCase{"right edge", {10, 5}, false}, HitCase{"top edge", {5, 10}, false},
                    HitCase{"just inside right", {9.999f, 5}, true},
                    HitCase{"outside left", {-0.001f, 5}, false}, HitCase{"far away", {50, 50}, false}));

TEST(PolygonTest, FewerThanThreeVerticesContainNothing) {
    Polygon empty;
    EXPECT_FALSE(ptInPolygon(Point(0, 0), empty));
    Polygon line;
    line.addVec(Point(0, 0));
    line.addVec(Point(10, 10));
    // The middle of the segment and its end point both miss: two vertices enclose no area.
    EXPECT_FALSE(ptInPolygon(Point(5, 5), line));
    EXPECT_FALSE(ptInPolygon(Point(0, 0), line));
}

TEST(PolygonTest, VertexAccessIsBoundsChecked) {
    Polygon p = square(0, 0, 1);
    EXPECT_EQ(p.getVecNum(), 4);
    EXPECT_EQ(p.getVectAt(2), Point(1, 1));
    // Four vertices make 3 the last valid index, so 4 is the first one past the end.
    EXPECT_THROW(p.getVectAt(4), std::out_of_range);
    EXPECT_THROW(p.getVectAt(-1), std::out_of_range);
}

// The outline follows the item's own and its parents' transforms, transparent margins included.
struct OutlineCase {
    const char* name;
    float rotation;
    float scale;
    Point point;
    bool inside;
};
// Named cases read well in test lists and failures.
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }


class ItemOutlineTest : public testing::TestWithParam<OutlineCase> {
protected:
    // No director runs here to empty the pool, so the items from create() are let go by hand after
    // each case.
    void TearDown() override { engine::AutoreleasePool::getInstance()->drain(); }
};

TEST_P(ItemOutlineTest, HitsInsideTheTurnedAndScaledRectangleOnly) {
    const OutlineCase& c = GetParam();
    TargetRectMoveItem* item = TargetRectMoveItem::create("");
    item->setContentSize(engine::Size(100, 20));
    // Turning and scaling happen about the centre at (200, 200). Untouched, the outline spans x
    // 150 to 250 and y 190 to 210.
    item->setAnchorPoint(Point(0.5f, 0.5f));
    item->setPosition(Point(200, 200));
    item->setRotation(c.rotation);
    item->setScale(c.scale);
    EXPECT_EQ(ptInPolygon(c.point, item->getPolygon()), c.inside) << c.name;
}

// Scale 2 stretches x to 100 to 300, so 290 is inside; scale 0.5 shrinks it to 175 to 225, so 240
// is out. At 45 degrees the long side runs towards larger x and smaller y: (230, 170) lies on it,
// about 42 of 50 from the centre, while (248, 208) is about 40 off to the side, where 10 is the
// limit.
INSTANTIATE_TEST_SUITE_P(
    Transforms, ItemOutlineTest,
    testing::Values(OutlineCase{"plain, along the long side", 0, 1, {245, 200}, true},
                    OutlineCase{"plain, above the short side", 0, 1, {200, 215}, false},
                    OutlineCase{"turned 90, long side now vertical", 90, 1, {200, 245}, true},
                    OutlineCase{"turned 90, old long side is empty", 90, 1, {245, 200}, false},
                    OutlineCase{"scaled 2, beyond the unscaled end", 0, 2, {290, 200}, true},
                    OutlineCase{"scaled 0.5, inside the unscaled end", 0, 0.5f, {240, 200}, false},
                    OutlineCase{"turned 45, on the diagonal", 45, 1, {230, 170}, true},
                    OutlineCase{"turned 45, the unturned corner", 45, 1, {248, 208}, false}));

}  // namespace
