/*
 * Stores tile kinds in the grid and mirrors each change in the row and column occupancy words;
 * changes pass through the one setter, so the three stay in step.
 */
#include "rules/game_state.h"

#include <bit>
#include <cassert>

namespace tessarin {

Board Board::Ordered() {
    Board board;
    for (std::int32_t row = 1; row <= kPlayRows; ++row) {
        for (std::int32_t col = 1; col <= kPlayCols; ++col) {
            board.set(row, col, OrderedKind(CellToIndex(row, col)));
        }
    }
    return board;
}

void Board::set(std::int32_t row, std::int32_t col, Kind kind) {
    // The ring stays empty so that every path and every slide can rely on it.
    assert(kind == kEmpty || IsPlayingCell(row, col));
    cells_[row][col] = kind;
    // A tile at row 2, column 5 is bit 5 of row word 2 and bit 2 of column word 5.
    const std::uint32_t colBit = 1U << col;
    const std::uint32_t rowBit = 1U << row;
    if (kind == kEmpty) {
        rowBits_[row] &= ~colBit;
        colBits_[col] &= ~rowBit;
    } else {
        rowBits_[row] |= colBit;
        colBits_[col] |= rowBit;
    }
}

void Board::swap(Cell a, Cell b) {
    const Kind kindA = at(a);
    set(a, at(b));
    set(b, kindA);
}

int Board::occupiedCount() const {
    int count = 0;
    // The row words alone cover each tile once; the column words repeat them.
    for (const std::uint32_t bits : rowBits_) {
        count += std::popcount(bits);
    }
    return count;
}

}  // namespace tessarin
