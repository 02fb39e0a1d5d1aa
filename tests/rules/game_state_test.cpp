/*
 * Pins down the data the rules work on: the numbering of views and cells, the values a new
 * GameState starts with, and the Board with its occupancy words. Views 1 to 144 map to rows 1 to 8
 * and columns 1 to 18 in reading order, and a ring of empty cells surrounds them.
 */
#include "rules/game_state.h"

#include <gtest/gtest.h>

namespace tessarin {
namespace {

TEST(CellNumbering, IndexAndCellInvertEachOther) {
    struct Case {
        ViewIndex index;
        Cell cell;
    };
    // The index is (row - 1) * 18 + col, so (7,5) gives 6 * 18 + 5 = 113. Cases 18 and 19 sit on
    // both sides of a row change.
    for (const Case& c : {Case{1, {1, 1}}, Case{17, {1, 17}}, Case{18, {1, 18}}, Case{19, {2, 1}},
                          Case{36, {2, 18}}, Case{113, {7, 5}}, Case{144, {8, 18}}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(IndexToCell(c.index), c.cell);
        EXPECT_EQ(CellToIndex(c.cell), c.index);
    }
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        EXPECT_EQ(CellToIndex(IndexToCell(n)), n);
    }
}

// View 0 fits the same formula, (0 - 1) * 18 + 18 = 0, and so lands in the ring, where no tile
// lies.
TEST(CellNumbering, TemplateViewMapsToAnEmptyRingCell) {
    EXPECT_EQ(IndexToCell(0), (Cell{0, 18}));
    EXPECT_EQ(GameState{}.board.at(IndexToCell(0)), kEmpty);
}

TEST(GameState, StartValues) {
    const GameState state;
    EXPECT_FALSE(state.tileSelected);
    EXPECT_EQ(state.selectedIndex, 0);
    EXPECT_EQ(state.bestColLen, kNoPathLength);
    EXPECT_EQ(state.bestCol, kNoTurningLine);
    EXPECT_EQ(state.bestRowLen, kNoPathLength);
    EXPECT_EQ(state.bestRow, kNoTurningLine);
    EXPECT_EQ(state.tilesLeft, 144);
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.hintsLeft, 10);
    EXPECT_EQ(state.reshufflesLeft, 2);
    EXPECT_EQ(state.level, 1);
    EXPECT_FALSE(state.slideUp || state.slideDown || state.slideLeft || state.slideRight ||
                 state.slideMidRows || state.slideMidCols);
    EXPECT_EQ(state.ticks, 0);
    EXPECT_EQ(state.revealClicks, 0);
}

TEST(GameState, OrderedArrangementAtStart) {
    const Board board = GameState{}.board;
    EXPECT_EQ(board.at(1, 1), 1);
    EXPECT_EQ(board.at(1, 18), 18);
    EXPECT_EQ(board.at(2, 1), 19);
    EXPECT_EQ(board.at(2, 18), 36);
    // The 36 kinds fill two rows, so the order starts again at kind 1 in row 3.
    EXPECT_EQ(board.at(3, 1), 1);
    EXPECT_EQ(board.at(8, 18), 36);
    EXPECT_EQ(board.occupiedCount(), kTileCount);
    for (int row = 0; row < kGridRows; ++row) {
        for (int col = 0; col < kGridCols; ++col) {
            if (!IsPlayingCell(row, col)) {
                EXPECT_EQ(board.at(row, col), kEmpty) << row << "," << col;
            }
        }
    }
}

TEST(Board, OccupancyWordsFollowEveryWrite) {
    Board board = Board::Ordered();
    EXPECT_EQ(board.rowOccupancy(3), 0x7FFFEU);  // columns 1..18
    EXPECT_EQ(board.colOccupancy(5), 0x1FEU);    // rows 1..8
    board.set(3, 5, kEmpty);
    // Column 5 is bit 5 of the row word and row 3 is bit 3 of the column word; emptying a cell
    // must clear both.
    EXPECT_EQ(board.rowOccupancy(3), 0x7FFFEU & ~(1U << 5));
    EXPECT_EQ(board.colOccupancy(5), 0x1FEU & ~(1U << 3));
    // The swap moves the hole to (4,5). The tile that was there has index 3 * 18 + 5 = 59, and 59
    // - 36 = 23 is its kind.
    board.swap({3, 5}, {4, 5});
    EXPECT_EQ(board.at(3, 5), 23);
    EXPECT_EQ(board.at(4, 5), kEmpty);
    EXPECT_EQ(board.colOccupancy(5), 0x1FEU & ~(1U << 4));
    EXPECT_EQ(board.occupiedCount(), kTileCount - 1);
}

}  // namespace
}  // namespace tessarin
