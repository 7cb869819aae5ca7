#pragma once
// Where a picture is fully clear, fully opaque or in between, as a few rectangles of texels. A software
// rasterizer blends every pixel a quad covers; a large picture that is mostly solid, or mostly empty
// around its shape, can instead be drawn as its regions: nothing where it is clear, without blending
// where it is opaque (see Renderer).
//
// Measured in square cells of kCell texels, each looked at with one texel more on every side, so that
// linear filtering anywhere inside a region reads only texels of that region's kind. Neighbouring cells
// of one kind are merged: a row's run of cells, and runs of the same columns in the rows below.
#include <cstdint>
#include <vector>

namespace engine {

class TexelCoverage {
public:
    static constexpr int kCell = 32;
    // Smaller pictures are not measured: their few pixels cost less than the extra quads would.
    static constexpr int kMinTexels = 128 * 128;

    enum class Kind : uint8_t { Opaque, Partial };
    struct Region {
        int x0, y0, x1, y1;  // texels [x0, x1) x [y0, y1), rows counted from the first in memory
        Kind kind;
    };

    // From `width` x `height` premultiplied RGBA texels, rows first to last. Empty (drawn whole) for a
    // picture under kMinTexels, and for one whose clear and opaque cells are under a quarter of it.
    static TexelCoverage measure(const uint8_t* rgba, int width, int height);

    // The opaque and the in-between regions, not overlapping; every texel that is not fully clear lies in
    // one of them.
    const std::vector<Region>& regions() const { return regions_; }
    bool empty() const { return regions_.empty(); }

private:
    std::vector<Region> regions_;
};

}  // namespace engine
