#include "rules/tile_layout.h"

#include <gtest/gtest.h>

namespace tessarin {
namespace {

TEST(TileLayout, CornersOfTheBoardFollowTheTemplate) {
    struct Case {
        ViewIndex view;
        TwipsRect place;
    };
    for (const Case& c : {Case{0, {0, 600, 615, 255}}, Case{1, {615, 600, 600, 750}},
                          Case{18, {10815, 600, 600, 750}}, Case{19, {615, 1350, 600, 750}},
                          Case{127, {615, 5850, 600, 750}}, Case{144, {10815, 5850, 600, 750}}}) {
        SCOPED_TRACE(c.view);
        EXPECT_EQ(TilePlace(c.view), c.place);
    }
}

// Neighbours in a row and in a column meet without a gap or an overlap, so every twip of the
// board belongs to one tile view.
TEST(TileLayout, NeighboursMeetEdgeToEdge) {
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        SCOPED_TRACE(n);
        const TwipsRect place = TilePlace(n);
        const Cell cell = IndexToCell(n);
        if (cell.col < kPlayCols) {
            const TwipsRect right = TilePlace(CellToIndex(cell.row, cell.col + 1));
            EXPECT_EQ(right.left, place.left + place.width);
            EXPECT_EQ(right.top, place.top);
        }
        if (cell.row < kPlayRows) {
            const TwipsRect below = TilePlace(CellToIndex(cell.row + 1, cell.col));
            EXPECT_EQ(below.top, place.top + place.height);
            EXPECT_EQ(below.left, place.left);
        }
    }
}

}  // namespace
}  // namespace tessarin
