/*
 * Sorts a picture's cells into clear, opaque and partial by alpha alone, then merges them into
 * rectangles. Alpha is first reduced to a least and a most value per texel row and cell column,
 * then those are combined over the rows of each cell. If enough cells are solid, a last pass turns
 * runs of equal cells into regions and extends them downwards; otherwise the result stays empty.
 */
#include "engine/render/TexelCoverage.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

enum class CellKind : uint8_t { Clear, Opaque, Partial };

}  // namespace

TexelCoverage TexelCoverage::measure(const uint8_t* rgba, int width, int height) {
    TexelCoverage coverage;
    if (!rgba || width <= 0 || height <= 0 || static_cast<long>(width) * height < kMinTexels) return coverage;
    // Rounded up, so a partly filled last cell counts: a width of 130 gives 5 columns, the last 2
    // texels wide.
    const int columns = (width + kCell - 1) / kCell, rows = (height + kCell - 1) / kCell;

    // Per texel row and cell column: the least and the most alpha over the cell's texels of that row,
    // one texel more on each side.
    std::vector<uint8_t> rowLeast(static_cast<size_t>(height) * columns);
    std::vector<uint8_t> rowMost(rowLeast.size());
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<size_t>(y) * width * 4;
        for (int c = 0; c < columns; ++c) {
            // Column 1 reads texels 31 to 64, its own 32 to 63 and one more on each side; at the
            // picture's edges the range is cut.
            const int from = std::max(0, c * kCell - 1), to = std::min(width, (c + 1) * kCell + 1);
            uint8_t least = 255, most = 0;
            for (int x = from; x < to; ++x) {
                const uint8_t a = row[static_cast<size_t>(x) * 4 + 3];
                least = std::min(least, a);
                most = std::max(most, a);
            }
            rowLeast[static_cast<size_t>(y) * columns + c] = least;
            rowMost[static_cast<size_t>(y) * columns + c] = most;
        }
    }
    std::vector<CellKind> cells(static_cast<size_t>(rows) * columns);
    size_t solidCells = 0;  // clear or opaque
    for (int r = 0; r < rows; ++r) {
        // The same margin vertically. Rows shared by two cells are read from the reduced tables,
        // not scanned again texel by texel.
        const int from = std::max(0, r * kCell - 1), to = std::min(height, (r + 1) * kCell + 1);
        for (int c = 0; c < columns; ++c) {
            uint8_t least = 255, most = 0;
            for (int y = from; y < to; ++y) {
                least = std::min(least, rowLeast[static_cast<size_t>(y) * columns + c]);
                most = std::max(most, rowMost[static_cast<size_t>(y) * columns + c]);
            }
            const CellKind kind = most == 0      ? CellKind::Clear
                                  : least == 255 ? CellKind::Opaque
                                                 : CellKind::Partial;
            cells[static_cast<size_t>(r) * columns + c] = kind;
            solidCells += kind != CellKind::Partial;
        }
    }
    // With 16 cells, 4 solid ones are enough (4 * 4 is not under 16), while 3 return the empty
    // coverage.
    if (solidCells * 4 < cells.size()) return coverage;

    // Runs of one kind along each row of cells; a run with the same columns as one that ended on the row
    // above grows that region downwards.
    std::vector<Region>& regions = coverage.regions_;
    // These hold indices, not pointers, because push_back may move the regions.
    std::vector<size_t> above, here;  // regions that end on the previous row, and on this one
    for (int r = 0; r < rows; ++r) {
        const int y0 = r * kCell, y1 = std::min(height, y0 + kCell);
        here.clear();
        for (int c = 0; c < columns;) {
            const CellKind kind = cells[static_cast<size_t>(r) * columns + c];
            int end = c + 1;
            while (end < columns && cells[static_cast<size_t>(r) * columns + end] == kind) ++end;
            if (kind != CellKind::Clear) {
                const int x0 = c * kCell, x1 = std::min(width, end * kCell);
                const Kind regionKind = kind == CellKind::Opaque ? Kind::Opaque : Kind::Partial;
                // Columns and kind must both match: a run over texels 0 to 64 doesn't extend a
                // region over 0 to 96, but starts its own.
                auto grows = std::find_if(above.begin(), above.end(), [&](size_t i) {
                    const Region& g = regions[i];
                    return g.x0 == x0 && g.x1 == x1 && g.kind == regionKind;
                });
                if (grows != above.end()) {
                    regions[*grows].y1 = y1;
                    here.push_back(*grows);
                } else {
                    regions.push_back({x0, y0, x1, y1, regionKind});
                    here.push_back(regions.size() - 1);
                }
            }
            c = end;
        }
        // Only regions that reached this row can grow on the next, so a region never spans a row
        // where its run was missing.
        above.swap(here);
    }
    return coverage;
}

}  // namespace engine
