// The board and every variable of the game in progress.
#pragma once

#include <array>
#include <cstdint>

namespace tessarin {

// The grid is the playing area of 8 x 18 cells inside a ring of cells that is always empty;
// paths may run through the ring, so a path can go around the outside of the tiles.
inline constexpr int kGridRows = 10;
inline constexpr int kGridCols = 20;
inline constexpr int kPlayRows = 8;
inline constexpr int kPlayCols = 18;
inline constexpr int kTileCount = kPlayRows * kPlayCols;  // 144
inline constexpr int kKindCount = 36;
inline constexpr int kTilesPerKind = kTileCount / kKindCount;  // 4

// Hints are given anew with every board, reshuffles once per game.
inline constexpr std::int32_t kHintsPerBoard = 5;
inline constexpr std::int32_t kReshufflesPerGame = 2;

// What the scan results hold outside a path search.
inline constexpr std::int32_t kNoPathLength = 9999;
inline constexpr std::int32_t kNoTurningLine = 999;

// The tile kind in a cell: 0 for an empty cell, 1..36 for a tile.
using Kind = std::int32_t;
inline constexpr Kind kEmpty = 0;

// Element of the tile views Image2: 1..144 show the playing cells, 0 is the layout template.
using ViewIndex = std::int32_t;

// A time of day or a span of time, as a fraction of a day.
using DayFraction = double;

struct Cell {
    std::int32_t row = 0;
    std::int32_t col = 0;
    friend constexpr bool operator==(Cell, Cell) = default;
};

// Tile view of a playing cell: reading order, 1 at the top left, 144 at the bottom right.
constexpr ViewIndex CellToIndex(std::int32_t row, std::int32_t col) {
    return (row - 1) * kPlayCols + col;
}
constexpr ViewIndex CellToIndex(Cell cell) {
    return CellToIndex(cell.row, cell.col);
}

// Inverse of CellToIndex. The template view 0 maps onto the ring cell (0, 18).
constexpr Cell IndexToCell(ViewIndex n) {
    if (n % kPlayCols != 0) {
        return {n / kPlayCols + 1, n - kPlayCols * (n / kPlayCols)};
    }
    return {n / kPlayCols, kPlayCols};
}

constexpr bool IsPlayingCell(std::int32_t row, std::int32_t col) {
    return row >= 1 && row <= kPlayRows && col >= 1 && col <= kPlayCols;
}

// The kind that the ordered arrangement puts on tile view n: kinds 1..36 four times over.
constexpr Kind OrderedKind(ViewIndex n) {
    return (n - 1) % kKindCount + 1;
}

// The 10 x 20 grid of cells. Besides the kinds it keeps one occupancy word per row and per
// column, so that the path search can test a whole segment for emptiness with one mask.
class Board {
  public:
    // The arrangement at program start and at the beginning of every deal.
    static Board Ordered();

    Kind at(std::int32_t row, std::int32_t col) const { return cells_[row][col]; }
    Kind at(Cell cell) const { return at(cell.row, cell.col); }

    // Stores a kind (or kEmpty) in a cell of the grid and keeps the occupancy words in step.
    void set(std::int32_t row, std::int32_t col, Kind kind);
    void set(Cell cell, Kind kind) { set(cell.row, cell.col, kind); }
    void swap(Cell a, Cell b);

    // Bit c is set when cell (row, c) is occupied.
    std::uint32_t rowOccupancy(std::int32_t row) const { return rowBits_[row]; }
    // Bit r is set when cell (r, col) is occupied.
    std::uint32_t colOccupancy(std::int32_t col) const { return colBits_[col]; }

    int occupiedCount() const;

    friend bool operator==(const Board& a, const Board& b) { return a.cells_ == b.cells_; }

  private:
    std::array<std::array<Kind, kGridCols>, kGridRows> cells_{};
    std::array<std::uint32_t, kGridRows> rowBits_{};
    std::array<std::uint32_t, kGridCols> colBits_{};
};

// Every variable of the game in progress. Owned by the Game, which lives as long as the game
// window; read and written by the rule handlers.
struct GameState {
    Board board = Board::Ordered();

    // The first tile of a pair, waiting for its partner.
    bool tileSelected = false;
    std::int32_t selectedIndex = 0;
    std::int32_t selectedRow = 0;
    std::int32_t selectedCol = 0;

    // Results of the last path scan; at their sentinels outside a search.
    std::int32_t bestColLen = kNoPathLength;
    std::int32_t bestCol = kNoTurningLine;
    std::int32_t bestRowLen = kNoPathLength;
    std::int32_t bestRow = kNoTurningLine;

    std::int32_t tilesLeft = kTileCount;
    std::int32_t score = 0;
    // The last three match scores, oldest first; they outlive boards and games.
    std::int32_t recent1 = 0;
    std::int32_t recent2 = 0;
    std::int32_t recent3 = 0;
    // Ten only until the first deal (F1 works before it, on the ordered board); every deal
    // sets kHintsPerBoard.
    std::int32_t hintsLeft = 10;
    std::int32_t reshufflesLeft = kReshufflesPerGame;
    // 1..7 while playing; 8 once the seventh board has been cleared.
    std::int32_t level = 1;

    // At most one is set: the slide mode of the current level.
    bool slideUp = false;
    bool slideDown = false;
    bool slideLeft = false;
    bool slideRight = false;
    bool slideMidRows = false;
    bool slideMidCols = false;

    DayFraction levelStart = 0;
    DayFraction levelEnd = 0;
    DayFraction levelTime = 0;

    // Advances every 50 ms from the window's creation; wraps from 999999 to 1. Read by the
    // pause of a match, which brings it up to date first.
    std::int32_t ticks = 0;
    // Clicks on the pair-count caption; above 5 the stuck-board check marks joinable pairs.
    std::int32_t revealClicks = 0;

    void clearSlideFlags() {
        slideUp = false;
        slideDown = false;
        slideLeft = false;
        slideRight = false;
        slideMidRows = false;
        slideMidCols = false;
    }

    void resetScan() {
        bestColLen = kNoPathLength;
        bestCol = kNoTurningLine;
        bestRowLen = kNoPathLength;
        bestRow = kNoTurningLine;
    }
};

}  // namespace tessarin
