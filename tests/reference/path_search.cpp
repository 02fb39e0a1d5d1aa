/*
 * Searches for paths of at most three straight legs by testing every cell on them. ScanPaths tries
 * each column, then each row, of the grid as the line of the middle leg and leaves the shortest of
 * each direction in the state. FindPath turns that into a yes or no, adds the comparison of kinds
 * and clears the scan again. The pair count and the hint search walk the same ordered pairs and
 * ask FindPath about each, the first to the end and the second up to the first success.
 */
#include "tests/reference/path_search.h"

#include <algorithm>
#include <cstdlib>

namespace tessarin::reference {

namespace {

// Both ends are included. A range with `from` above `to` holds no cell and counts as clear, which
// the legs and the gap between neighbours rely on.
bool RowClear(const Board& board, std::int32_t row, std::int32_t from, std::int32_t to) {
    for (std::int32_t col = from; col <= to; ++col) {
        if (board.at(row, col) != kEmpty) {
            return false;
        }
    }
    return true;
}

bool ColClear(const Board& board, std::int32_t col, std::int32_t from, std::int32_t to) {
    for (std::int32_t row = from; row <= to; ++row) {
        if (board.at(row, col) != kEmpty) {
            return false;
        }
    }
    return true;
}

// A leg from a cell at `from` along a line to the turning point `to`: the cells after `from`
// up to and including `to`; no cell when they are equal.
bool RowLegClear(const Board& board, std::int32_t row, std::int32_t from, std::int32_t to) {
    // The start is left out because it normally holds a tile, which would block its own path. From
    // 4 to 2 this tests columns 2 and 3, from 4 to 6 columns 5 and 6, and from 4 to 4 none.
    return to < from ? RowClear(board, row, to, from - 1) : RowClear(board, row, from + 1, to);
}

bool ColLegClear(const Board& board, std::int32_t col, std::int32_t from, std::int32_t to) {
    return to < from ? ColClear(board, col, to, from - 1) : ColClear(board, col, from + 1, to);
}

}  // namespace

void ScanPaths(GameState& state, std::int32_t row1, std::int32_t col1, std::int32_t row2,
               std::int32_t col2) {
    const Board& board = state.board;
    // Besides dropping an older scan, this sets the lengths that the comparisons below have to
    // beat.
    state.resetScan();
    // Cells in one row are left to the row scan below, and the same cell twice fails both
    // conditions, so it keeps the sentinels.
    if (row1 != row2) {
        // Starts at 0 and covers the whole grid, so the ring's columns are tried as well.
        for (std::int32_t c = 0; c < kGridCols; ++c) {
            // The middle leg is tested only strictly between the two rows, since the row legs
            // already include the turning points. For a turn in col1 the first leg is empty and
            // the cell itself is never tested.
            const bool clear =
                RowLegClear(board, row1, col1, c) &&
                ColClear(board, c, std::min(row1, row2) + 1, std::max(row1, row2) - 1) &&
                RowLegClear(board, row2, col2, c);
            const std::int32_t length =
                std::abs(c - col1) + std::abs(row1 - row2) + std::abs(c - col2);
            // Strictly shorter, so of equally short paths the one on the lowest column stays.
            if (clear && length < state.bestColLen) {
                state.bestColLen = length;
                state.bestCol = c;
            }
        }
    }
    if (col1 != col2) {
        // The same search with rows and columns exchanged. From (4, 2) to (4, 6) by way of row 3
        // the length is 1 + 4 + 1 = 6.
        for (std::int32_t r = 0; r < kGridRows; ++r) {
            const bool clear =
                ColLegClear(board, col1, row1, r) &&
                RowClear(board, r, std::min(col1, col2) + 1, std::max(col1, col2) - 1) &&
                ColLegClear(board, col2, row2, r);
            const std::int32_t length =
                std::abs(r - row1) + std::abs(col1 - col2) + std::abs(r - row2);
            if (clear && length < state.bestRowLen) {
                state.bestRowLen = length;
                state.bestRow = r;
            }
        }
    }
}

bool FindPath(GameState& state, std::int32_t row1, std::int32_t col1, std::int32_t row2,
              std::int32_t col2) {
    ScanPaths(state, row1, col1, row2, col2);
    // Has to be read before the reset below, which wipes both lines.
    const bool found = state.bestCol != kNoTurningLine || state.bestRow != kNoTurningLine;
    state.resetScan();
    // Two empty cells also compare equal, so they count as joined when a path exists.
    return found && state.board.at(row1, col1) == state.board.at(row2, col2);
}

namespace {

// Calls visit(first, second) for every pair of cells that the hint search and the pair count
// ask FindPath about, in their order, until visit returns false: first cells holding a tile in
// reading order and, for each, the other cells of its kind in reading order.
template <typename Visit>
void ForEachSameKindPair(const Board& board, Visit visit) {
    for (std::int32_t row1 = 1; row1 <= kPlayRows; ++row1) {
        for (std::int32_t col1 = 1; col1 <= kPlayCols; ++col1) {
            const Kind kind = board.at(row1, col1);
            if (kind == kEmpty) {
                continue;
            }
            for (std::int32_t row2 = 1; row2 <= kPlayRows; ++row2) {
                for (std::int32_t col2 = 1; col2 <= kPlayCols; ++col2) {
                    // visit runs only when the first two conditions hold, and its false ends all
                    // four loops at once.
                    if (board.at(row2, col2) == kind && (row1 != row2 || col1 != col2) &&
                        !visit(Cell{row1, col1}, Cell{row2, col2})) {
                        return;
                    }
                }
            }
        }
    }
}

}  // namespace

std::int32_t CountJoinableEnds(const Board& board,
                               const std::function<void(Cell, Cell)>& onJoinable) {
    // FindPath writes to its state, while the board here is const. One copy serves all calls,
    // because FindPath changes only the scan fields and resets them.
    GameState scratch;
    scratch.board = board;
    std::int32_t ends = 0;
    ForEachSameKindPair(board, [&](Cell a, Cell b) {
        if (FindPath(scratch, a.row, a.col, b.row, b.col)) {
            ++ends;
            // Calling an empty std::function would throw, and the default argument is one.
            if (onJoinable) {
                onJoinable(a, b);
            }
        }
        return true;
    });
    return ends;
}

std::optional<std::pair<Cell, Cell>> FirstJoinablePair(const Board& board) {
    GameState scratch;
    scratch.board = board;
    std::optional<std::pair<Cell, Cell>> found;
    ForEachSameKindPair(board, [&](Cell a, Cell b) {
        if (FindPath(scratch, a.row, a.col, b.row, b.col)) {
            found.emplace(a, b);
            // Ends the walk, so the pair kept is the first in reading order.
            return false;
        }
        return true;
    });
    return found;
}

}  // namespace tessarin::reference
