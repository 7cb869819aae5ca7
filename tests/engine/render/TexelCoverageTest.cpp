/*
 * Paints pictures from small alpha functions, has TexelCoverage::measure() split them into
 * regions, and judges the result in two ways. The number of regions is compared with the table,
 * and expectSound() checks where they lie. picture() and expectSound() are given the same alpha
 * function, so the check recomputes what a texel should hold instead of reading the pixel buffer
 * back.
 */
#include "engine/render/TexelCoverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using engine::TexelCoverage;

namespace {

using AlphaFn = std::function<uint8_t(int x, int y)>;

std::vector<uint8_t> picture(int w, int h, const AlphaFn& alpha) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = p[1] = p[2] = p[3] = alpha(x, y);  // premultiplied grey
        }
    }
    return px;
}

// What drawing in parts relies on: the regions do not overlap; every texel that is not clear lies in
// one; an opaque region and the texel around it are opaque; a texel next to no region is clear.
void expectSound(const TexelCoverage& coverage, int w, int h, const AlphaFn& alpha) {
    // Holds the index of the region that covers a texel, or -1 for none. The first loop uses it to
    // catch overlaps, the last one to find the texels left out.
    std::vector<int> owner(static_cast<size_t>(w) * h, -1);
    const auto& regions = coverage.regions();
    for (size_t i = 0; i < regions.size(); ++i) {
        const TexelCoverage::Region& r = regions[i];
        // x1 and y1 are one past the last texel. This has to hold before the loops below run,
        // since they index `owner` with these bounds.
        ASSERT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= w && r.y1 <= h && r.x0 < r.x1 && r.y0 < r.y1) << i;
        for (int y = r.y0; y < r.y1; ++y) {
            for (int x = r.x0; x < r.x1; ++x) {
                int& o = owner[static_cast<size_t>(y) * w + x];
                ASSERT_EQ(o, -1) << "regions " << o << " and " << i << " overlap at " << x << "," << y;
                o = static_cast<int>(i);
            }
        }
        if (r.kind != TexelCoverage::Kind::Opaque) continue;
        // Widens the region by one texel on each side, because linear filtering at its edge blends
        // in the neighbour. The clamp drops neighbours outside the picture.
        for (int y = std::max(0, r.y0 - 1); y < std::min(h, r.y1 + 1); ++y) {
            for (int x = std::max(0, r.x0 - 1); x < std::min(w, r.x1 + 1); ++x)
                ASSERT_EQ(alpha(x, y), 255) << "opaque region " << i << " reads " << x << "," << y;
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (owner[static_cast<size_t>(y) * w + x] >= 0) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    ASSERT_EQ(alpha(nx, ny), 0)
                        << "left out " << x << "," << y << " reads " << nx << "," << ny;
                }
            }
        }
    }
}

TEST(TexelCoverageTest, RegionsHoldEveryTexelThatShowsAndOpaqueOnesReadOnlyOpaqueTexels) {
    struct Case {
        const char* name;
        int w, h;
        AlphaFn alpha;
        size_t regions;  // 0: drawn whole
    };
    // In the half-and-half case, eight columns over 256 texels make cells of 32, so the border at
    // x = 128 falls between columns 3 and 4. Those two form one region and columns 5-7 the other,
    // hence 2.
    const Case cases[] = {
        {"too small to be worth it", 100, 100, [](int x, int) { return x < 50 ? 0 : 255; }, 0},
        {"translucent everywhere", 256, 256, [](int, int) { return 128; }, 0},
        {"soft noise everywhere", 256, 256,
         [](int x, int y) { return static_cast<uint8_t>((x * 7 + y * 13) % 256); }, 0},
        // Columns of cells: 0-2 clear, 3 and 4 in between (each reads a texel of the other half), 5-7 opaque.
        {"clear left half, opaque right half", 256, 256, [](int x, int) { return x < 128 ? 0 : 255; }, 2},
        {"a disc on a clear ground, not a multiple of the cell", 300, 220,
         [](int x, int y) {
             // At (150, 20) the distance is exactly 90, so that texel is already part of the
             // translucent rim.
             const double d = std::hypot(x - 150.0, y - 110.0);
             return d < 90 ? 255 : d < 92 ? 100 : 0;
         },
         static_cast<size_t>(-1)},
        {"one opaque texel in a clear corner", 256, 256,
         [](int x, int y) { return x == 0 && y == 0 ? 255 : 0; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> px = picture(c.w, c.h, c.alpha);
        const TexelCoverage coverage = TexelCoverage::measure(px.data(), c.w, c.h);
        // The largest size_t marks a case whose exact count is left open; it just has to be
        // between 1 and 39.
        if (c.regions != static_cast<size_t>(-1)) {
            EXPECT_EQ(coverage.regions().size(), c.regions);
        } else {
            EXPECT_FALSE(coverage.empty());
            EXPECT_LT(coverage.regions().size(), 40u) << "runs of cells are merged";
        }
        // With no regions every texel would count as left out, and a picture drawn whole would
        // fail on its first visible texel.
        if (!coverage.empty()) expectSound(coverage, c.w, c.h, c.alpha);
    }
}

}  // namespace
