#include "rules/path_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

// The search works on whole lines at once. The board keeps one occupancy word per row and per
// column; from them each cell gets the stretch of its row and of its column that it sees (the
// cells up to the nearest tile on either side). A column path turns in a column that both cells
// see along their rows and that is empty between the two rows; a row path likewise. So every
// candidate of a scan is tested together with a few masks instead of cell by cell.

namespace tessarin {

namespace {

// One bit per cell of a line: bit c of a row word is column c, bit r of a column word is row r.
using LineBits = std::uint32_t;

// Bits 0 .. count - 1.
constexpr LineBits BitsBelow(std::int32_t count) {
    return (LineBits{1} << count) - 1;
}

// Bits from .. to - 1, for from <= to.
constexpr LineBits BitsFromTo(std::int32_t from, std::int32_t to) {
    return (LineBits{1} << to) - (LineBits{1} << from);
}

// The turning points p along a line of `lineLength` cells that a cell at `pos` reaches: every
// cell after pos up to and including p is empty. Always holds pos itself, a leg of no cell. The
// cell's own bit is left out of the test, so its content does not matter.
LineBits Reach(LineBits occupied, std::int32_t pos, std::int32_t lineLength) {
    // A wall just outside either end of the line stops the look there, so that neither word is
    // ever zero. The tiles before pos are moved up one bit to make room for the wall at bit 0;
    // then the highest bit is the first cell reached.
    const LineBits shiftedBefore = ((occupied << 1) & BitsBelow(pos + 1)) | 1U;
    const LineBits after = (occupied & ~BitsBelow(pos + 1)) | (LineBits{1} << lineLength);
    const auto firstReached = static_cast<std::int32_t>(std::bit_width(shiftedBefore)) - 1;
    return BitsFromTo(firstReached, std::countr_zero(after));
}

// A cell with the turning columns it reaches along its row and the turning rows it reaches
// along its column.
struct Sight {
    Cell cell;
    LineBits acrossReach;
    LineBits downReach;
};

Sight SightOf(const Board& board, Cell cell) {
    return {cell, Reach(board.rowOccupancy(cell.row), cell.col, kGridCols),
            Reach(board.colOccupancy(cell.col), cell.row, kGridRows)};
}

// The lines strictly between lines a and b, as first .. last - 1. Plain comparisons rather than
// std::min and std::max: their references keep both lines in memory in the sanitizer builds, and
// this runs for nearly every pair that the pair count looks at.
struct LinesBetween {
    LinesBetween(std::int32_t a, std::int32_t b)
        : first(a < b ? a + 1 : b + 1), last(a < b ? b : a) {}
    std::int32_t first;
    std::int32_t last;
};

// Columns holding a tile in some row strictly between rowA and rowB: the middle segment of a
// column path turning there is blocked.
LineBits ColumnsBlockedBetween(const Board& board, std::int32_t rowA, std::int32_t rowB) {
    LineBits blocked = 0;
    const LinesBetween rows(rowA, rowB);
    for (std::int32_t row = rows.first; row < rows.last; ++row) {
        blocked |= board.rowOccupancy(row);
    }
    return blocked;
}

LineBits RowsBlockedBetween(const Board& board, std::int32_t colA, std::int32_t colB) {
    LineBits blocked = 0;
    const LinesBetween cols(colA, colB);
    for (std::int32_t col = cols.first; col < cols.last; ++col) {
        blocked |= board.colOccupancy(col);
    }
    return blocked;
}

// Turning columns of the clear column paths. Only cells in different rows have any: the scan is
// not run for two cells of one row. The middle segment is looked at only when the ends meet,
// which on a crowded board they seldom do.
LineBits ClearTurningColumns(const Board& board, const Sight& a, const Sight& b) {
    if (a.cell.row == b.cell.row) {
        return 0;
    }
    const LineBits ends = a.acrossReach & b.acrossReach;
    return ends == 0 ? 0 : ends & ~ColumnsBlockedBetween(board, a.cell.row, b.cell.row);
}

LineBits ClearTurningRows(const Board& board, const Sight& a, const Sight& b) {
    if (a.cell.col == b.cell.col) {
        return 0;
    }
    const LineBits ends = a.downReach & b.downReach;
    return ends == 0 ? 0 : ends & ~RowsBlockedBetween(board, a.cell.col, b.cell.col);
}

// The turning line of the shortest of the clear candidates (at least one). Any line from
// lineA to lineB gives the same, shortest length; beyond them every step away adds two. Among
// equally short lines the lowest wins, as in a scan upward that keeps only strict improvements.
std::int32_t ShortestTurn(LineBits clear, std::int32_t lineA, std::int32_t lineB) {
    const std::int32_t low = std::min(lineA, lineB);
    const std::int32_t high = std::max(lineA, lineB);
    const LineBits between = clear & BitsFromTo(low, high + 1);
    if (between != 0) {
        return std::countr_zero(between);
    }
    const LineBits below = clear & BitsBelow(low);
    const LineBits above = clear & ~BitsBelow(high + 1);
    const std::int32_t nearestBelow = static_cast<std::int32_t>(std::bit_width(below)) - 1;
    const std::int32_t nearestAbove = std::countr_zero(above);
    if (above == 0 || (below != 0 && low - nearestBelow <= nearestAbove - high)) {
        return nearestBelow;
    }
    return nearestAbove;
}

bool Joinable(const Board& board, const Sight& a, const Sight& b) {
    // On a crowded board most pairs see no common turning line at all: one test turns them away.
    if (((a.acrossReach & b.acrossReach) | (a.downReach & b.downReach)) == 0) {
        return false;
    }
    return ClearTurningColumns(board, a, b) != 0 || ClearTurningRows(board, a, b) != 0;
}

// The tiles of the playing area in reading order, each linked to the next tile of its kind, so
// that the pair loops meet only tiles of one kind. A board built by the game holds kinds 1..36
// only; any other value shares one extra list, and the pair loops compare kinds, so the answers
// stay right for it too.
class TilesByKind {
  public:
    static constexpr std::int32_t kNone = -1;

    struct Tile {
        Sight sight;
        Kind kind;
        std::int32_t nextOfKind;
    };

    explicit TilesByKind(const Board& board) {
        firstOfKind_.fill(kNone);
        // For each list, the link that the next tile of that kind is written into.
        std::array<std::int32_t*, kKindLists> openLink{};
        for (std::int32_t list = 0; list < kKindLists; ++list) {
            openLink[list] = &firstOfKind_[list];
        }
        const LineBits playingCols = BitsFromTo(1, kPlayCols + 1);
        std::int32_t count = 0;
        for (std::int32_t row = 1; row <= kPlayRows; ++row) {
            const LineBits occupied = board.rowOccupancy(row);
            // A tile with tiles on all four sides sees only its own cell; on a crowded board
            // that is most of them, and their sight needs no search.
            const LineBits boxedIn = occupied & (occupied << 1) & (occupied >> 1) &
                                     board.rowOccupancy(row - 1) & board.rowOccupancy(row + 1);
            for (LineBits cols = occupied & playingCols; cols != 0; cols &= cols - 1) {
                const Cell cell{row, std::countr_zero(cols)};
                const bool boxed = ((boxedIn >> cell.col) & 1U) != 0;
                const Kind kind = board.at(cell);
                Tile& tile = tiles_[count];
                tile = {boxed ? Sight{cell, LineBits{1} << cell.col, LineBits{1} << row}
                              : SightOf(board, cell),
                        kind, kNone};
                const std::int32_t list = ListOf(kind);
                *openLink[list] = count;
                openLink[list] = &tile.nextOfKind;
                ++count;
            }
        }
        count_ = count;
    }

    std::int32_t count() const { return count_; }
    const Tile& operator[](std::int32_t index) const { return tiles_[index]; }
    std::int32_t firstOfKind(const Tile& tile) const { return firstOfKind_[ListOf(tile.kind)]; }

  private:
    static constexpr std::int32_t kOtherKinds = 0;
    static constexpr std::int32_t kKindLists = kKindCount + 1;

    static std::int32_t ListOf(Kind kind) {
        return kind >= 1 && kind <= kKindCount ? kind : kOtherKinds;
    }

    std::array<Tile, kTileCount> tiles_;
    std::int32_t count_ = 0;
    std::array<std::int32_t, kKindLists> firstOfKind_{};
};

// Calls onPair(first, second) for each joinable pair once, first tiles in reading order and,
// for each, its later partners in reading order, until onPair returns false.
template <typename OnPair>
void ForEachPair(const Board& board, const TilesByKind& tiles, OnPair onPair) {
    for (std::int32_t i = 0; i < tiles.count(); ++i) {
        for (std::int32_t j = tiles[i].nextOfKind; j != TilesByKind::kNone;
             j = tiles[j].nextOfKind) {
            if (tiles[i].kind == tiles[j].kind && Joinable(board, tiles[i].sight, tiles[j].sight) &&
                !onPair(tiles[i].sight.cell, tiles[j].sight.cell)) {
                return;
            }
        }
    }
}

}  // namespace

void ScanPaths(GameState& state, std::int32_t row1, std::int32_t col1, std::int32_t row2,
               std::int32_t col2) {
    // The result depends on the board and the two cells only, never on an earlier search.
    state.resetScan();
    const Sight first = SightOf(state.board, {row1, col1});
    const Sight second = SightOf(state.board, {row2, col2});
    if (const LineBits cols = ClearTurningColumns(state.board, first, second); cols != 0) {
        const std::int32_t c = ShortestTurn(cols, col1, col2);
        state.bestCol = c;
        state.bestColLen = std::abs(c - col1) + std::abs(row1 - row2) + std::abs(c - col2);
    }
    if (const LineBits rows = ClearTurningRows(state.board, first, second); rows != 0) {
        const std::int32_t r = ShortestTurn(rows, row1, row2);
        state.bestRow = r;
        state.bestRowLen = std::abs(r - row1) + std::abs(col1 - col2) + std::abs(r - row2);
    }
}

bool Joins(const Board& board, Cell a, Cell b) {
    // Only whether a path exists matters here, so the shortest one is never looked for.
    return board.at(a) == board.at(b) && Joinable(board, SightOf(board, a), SightOf(board, b));
}

bool FindPath(GameState& state, std::int32_t row1, std::int32_t col1, std::int32_t row2,
              std::int32_t col2) {
    const bool joined = Joins(state.board, {row1, col1}, {row2, col2});
    state.resetScan();
    return joined;
}

std::int32_t CountJoinableEnds(const Board& board,
                               const std::function<void(Cell, Cell)>& onJoinable) {
    const TilesByKind tiles(board);
    std::int32_t ends = 0;
    if (!onJoinable) {
        // A path joins two cells whichever is taken first, so each pair is tested once and
        // counted for both of its ends.
        ForEachPair(board, tiles, [&](Cell, Cell) {
            ends += 2;
            return true;
        });
        return ends;
    }
    // The caller sees the ordered pairs in the order of the reading loops: for each tile its
    // partners in reading order, the earlier ones included.
    for (std::int32_t i = 0; i < tiles.count(); ++i) {
        for (std::int32_t j = tiles.firstOfKind(tiles[i]); j != TilesByKind::kNone;
             j = tiles[j].nextOfKind) {
            if (j != i && tiles[i].kind == tiles[j].kind &&
                Joinable(board, tiles[i].sight, tiles[j].sight)) {
                ++ends;
                onJoinable(tiles[i].sight.cell, tiles[j].sight.cell);
            }
        }
    }
    return ends;
}

void ForEachJoinablePair(const Board& board, const std::function<void(Cell, Cell)>& onPair) {
    ForEachPair(board, TilesByKind(board), [&](Cell first, Cell second) {
        onPair(first, second);
        return true;
    });
}

std::optional<std::pair<Cell, Cell>> FirstJoinablePair(const Board& board) {
    // Partners earlier in reading order need no test: each was tested against this tile when it
    // was the first tile, and found no path, or the search would have ended there.
    std::optional<std::pair<Cell, Cell>> first;
    ForEachPair(board, TilesByKind(board), [&](Cell a, Cell b) {
        first = std::pair{a, b};
        return false;
    });
    return first;
}

}  // namespace tessarin
