/*
 * Checks the geometry the autoplay bot drags by: the point to aim at on a target, the length of
 * one step, and the zigzag, spiral and growing scrub areas that cover a surface. Some tests
 * compare results with numbers worked out by hand; others sample points and measure how well the
 * path covers them. The last one checks how set names map to selection pages.
 */
#include "autoplay/DragPlanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "autoplay/AutoplayBot.h"

using autoplay::AutoplayBot;
using autoplay::DragPlanner;
using engine::Point;
using engine::Rect;

namespace {

// Distance from `p` to the segment a-b.
float segmentDistance(const Point& p, const Point& a, const Point& b) {
    const Point ab = b - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    // t is the projection of p onto the line as a fraction of the way from a to b, and the clamp
    // below keeps it on the segment. When a and b coincide t is 0, which avoids a division by zero
    // and gives the distance to a.
    float t = length2 == 0 ? 0 : ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2;
    t = std::clamp(t, 0.0f, 1.0f);
    const Point q = a + ab * t;
    return std::hypot(p.x - q.x, p.y - q.y);
}

}  // namespace

TEST(DragPlannerTest, GoalIsTheMiddleOfTheReachablePartOfTheTarget) {
    // The move rectangle spans y from 100 to 560. The target at y 10 to 160 therefore overlaps it
    // from 100 to 160, with its middle at 130. The corner case overlaps x 900 to 1024 and y 500 to
    // 560, which gives (962, 530). With no overlap the goal sits 2 inside the left edge, not on
    // it.
    const Rect moveRect(0, 100, 1024, 460);
    const struct {
        Rect target;
        Point goal;
    } cases[] = {
        {Rect(400, 200, 100, 100), Point(450, 250)},  // wholly reachable: its middle
        {Rect(100, 10, 140, 150),
         Point(170, 130)},  // a bin below the move rectangle: the part above its edge
        {Rect(-200, 300, 100, 100), Point(2, 350)},   // out of reach on the left: the nearest point, inside
        {Rect(900, 500, 400, 400), Point(962, 530)},  // over a corner
    };
    for (const auto& c : cases) {
        const Point goal = DragPlanner::goal(c.target, moveRect);
        EXPECT_NEAR(goal.x, c.goal.x, 1e-3) << c.target.origin.x;
        EXPECT_NEAR(goal.y, c.goal.y, 1e-3) << c.target.origin.x;
        EXPECT_TRUE(moveRect.containsPoint(goal));
    }
}

TEST(DragPlannerTest, StepGoesAtMostTheStepAndLandsOnTheEnd) {
    // From (0, 0) to (30, 40) is 50 long, so a step of 10 covers a fifth of it: (6, 8). The (3, 4)
    // end is 5 away, within the step, and is reached exactly. Equal points have no direction, yet
    // must give the point itself.
    const struct {
        Point from, to;
        float maxStep;
        Point expected;
    } cases[] = {
        {Point(0, 0), Point(30, 40), 10, Point(6, 8)},
        {Point(0, 0), Point(3, 4), 10, Point(3, 4)},
        {Point(5, 5), Point(5, 5), 10, Point(5, 5)},
        {Point(10, 0), Point(0, 0), 4, Point(6, 0)},
    };
    for (const auto& c : cases) {
        const Point p = DragPlanner::step(c.from, c.to, c.maxStep);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4);
    }
}

TEST(DragPlannerTest, ZigzagPassesNearEveryPointOfTheArea) {
    const struct {
        Rect area;
        float gap;
    } cases[] = {{Rect(318, 121, 370, 370), 40}, {Rect(0, 0, 100, 10), 40}, {Rect(-50, 20, 600, 455), 33}};
    for (const auto& c : cases) {
        const std::vector<Point> turns = DragPlanner::zigzag(c.area, c.gap);
        ASSERT_GE(turns.size(), 2u);
        float worst = 0;
        // A grid of 21 by 21 points, edges and corners included, stands for the whole area.
        for (int i = 0; i <= 20; ++i) {
            for (int j = 0; j <= 20; ++j) {
                const Point p(c.area.getMinX() + c.area.size.width * static_cast<float>(i) / 20,
                              c.area.getMinY() + c.area.size.height * static_cast<float>(j) / 20);
                float nearest = 1e9f;
                for (size_t k = 0; k + 1 < turns.size(); ++k)
                    nearest = std::min(nearest, segmentDistance(p, turns[k], turns[k + 1]));
                worst = std::max(worst, nearest);
            }
        }
        // Strokes a gap apart leave no point between them further than half a gap from one: 20 for
        // a gap of 40. The small extra allows for float rounding.
        EXPECT_LE(worst, c.gap * 0.5f + 1e-3f);
        for (const Point& turn : turns) EXPECT_TRUE(c.area.containsPoint(turn));
    }
}

TEST(DragPlannerTest, SpiralVisitsEachRingPointOnceRingAfterRing) {
    std::set<std::pair<int, int>> seen;
    int k = 0;
    for (int ring = 0; ring <= 3; ++ring) {
        // Ring r is the border of a square with 2r + 1 points a side, so it holds 8r points. Rings
        // 0 to 3 give 1 + 8 + 16 + 24 = 49, and k runs on from one ring to the next.
        const int count = ring == 0 ? 1 : 8 * ring;
        for (int i = 0; i < count; ++i, ++k) {
            const Point p = DragPlanner::spiralOffset(k, 10);
            const int x = static_cast<int>(std::lround(p.x / 10));
            const int y = static_cast<int>(std::lround(p.y / 10));
            EXPECT_EQ(std::max(std::abs(x), std::abs(y)), ring) << "k = " << k;
            // The insert fails for a point seen before; with the right count in each ring, no
            // repeats means no gaps either.
            EXPECT_TRUE(seen.insert({x, y}).second) << "k = " << k;
        }
    }
    EXPECT_EQ(DragPlanner::spiralOffset(1, 10), Point(10, 0));
    EXPECT_EQ(DragPlanner::spiralOffset(2, 10), Point(10, 10));
}

TEST(DragPlannerTest, ScrubAreasGrowUntilAnOffsetContactPointIsCovered) {
    // A tool whose contact point sits (60, 162) left of and below its centre (the mop) cleans the target
    // only when its centre sweeps the target moved by (60, 162) and half a brush around it.
    const Rect target(318, 121, 370, 370);
    const Rect needed = DragPlanner::shiftAndGrow(target, Point(60, 162), 48);
    auto covers = [](const Rect& area, const Rect& r) {
        return area.getMinX() <= r.getMinX() && area.getMaxX() >= r.getMaxX() &&
               area.getMinY() <= r.getMinY() && area.getMaxY() >= r.getMaxY();
    };
    // Stays -1 when no permitted stroke covers the needed area, which the check below then
    // reports.
    int first = -1;
    for (int stroke = 0; stroke < AutoplayBot::kMaxStrokes && first < 0; ++stroke) {
        if (covers(AutoplayBot::scrubArea(target, stroke), needed)) first = stroke;
    }
    EXPECT_EQ(first, 2);
    // The first stroke stays on the target and half a brush around it (a towel needs no more).
    EXPECT_TRUE(
        covers(AutoplayBot::scrubArea(target, 0), DragPlanner::shiftAndGrow(target, Point(0, 0), 48)));
    // A margin of 48 is covered and 49 is not, so the first stroke cannot grow unnoticed.
    EXPECT_FALSE(
        covers(AutoplayBot::scrubArea(target, 0), DragPlanner::shiftAndGrow(target, Point(0, 0), 49)));
}

TEST(DragPlannerTest, SetNamesGiveTheirSelectionPages) {
    // Page 0 stands for a name that is no set. The match is case-sensitive, so "Cleaning" gives 0
    // while "cleaning" gives 3.
    const std::pair<const char*, int> cases[] = {{"market", 1},  {"kitchen", 2}, {"cleaning", 3},
                                                 {"laundry", 4}, {"", 0},        {"Cleaning", 0}};
    for (const auto& [name, page] : cases) EXPECT_EQ(AutoplayBot::pageOfSet(name), page) << name;
}
