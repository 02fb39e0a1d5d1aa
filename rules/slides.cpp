#include "rules/slides.h"

#include <array>

namespace tessarin {

namespace {

// Where the next tile of a slide comes from, seen from the gap.
struct Step {
    std::int32_t dRow;
    std::int32_t dCol;
};

constexpr std::array<Step, 4> kComesFrom = {{
    {1, 0},   // Up: from the row below
    {-1, 0},  // Down: from the row above
    {0, 1},   // Left: from the column to the right
    {0, -1},  // Right: from the column to the left
}};

constexpr Step ComesFrom(SlideDirection direction) {
    return kComesFrom[static_cast<std::size_t>(direction)];
}

constexpr bool IsVertical(SlideDirection direction) {
    return direction == SlideDirection::Up || direction == SlideDirection::Down;
}

// How far a cell lies from the side the tiles move toward; larger is farther.
constexpr std::int32_t Depth(SlideDirection direction, Cell cell) {
    const Step step = ComesFrom(direction);
    return cell.row * step.dRow + cell.col * step.dCol;
}

// Both cells in the line along which the tiles move.
constexpr bool OnOneLine(SlideDirection direction, Cell a, Cell b) {
    return IsVertical(direction) ? a.col == b.col : a.row == b.row;
}

// The middle modes: the upper and the left half move toward the lower and the right half.
constexpr std::int32_t kUpperHalfLastRow = kPlayRows / 2;  // 4
constexpr std::int32_t kLeftHalfLastCol = kPlayCols / 2;   // 9

// The side the tiles move toward to fill the gap that `removed` left.
constexpr SlideDirection DirectionOf(SlideMode mode, Cell removed) {
    switch (mode) {
        case SlideMode::Up:
            return SlideDirection::Up;
        case SlideMode::Down:
            return SlideDirection::Down;
        case SlideMode::Left:
            return SlideDirection::Left;
        case SlideMode::Right:
            return SlideDirection::Right;
        case SlideMode::TowardMiddleRow:
            return removed.row <= kUpperHalfLastRow ? SlideDirection::Down : SlideDirection::Up;
        case SlideMode::TowardMiddleColumn:
            return removed.col <= kLeftHalfLastCol ? SlideDirection::Right : SlideDirection::Left;
    }
    return SlideDirection::Up;
}

}  // namespace

void MoveTile(Board& board, WindowOps& window, Cell source, Cell destination) {
    const ViewIndex from = CellToIndex(source);
    const ViewIndex to = CellToIndex(destination);
    window.setFace(to, window.face(from));
    window.setShown(View::Tile(to), true);
    window.setShown(View::Tile(from), false);
    board.set(destination, board.at(source));
    board.set(source, kEmpty);
}

void SlideInto(Board& board, WindowOps& window, SlideDirection direction, std::int32_t& row,
               std::int32_t& col) {
    const Step step = ComesFrom(direction);
    // The ring is always empty, so every run stops at the edge of the board at the latest.
    while (true) {
        const Cell next{row + step.dRow, col + step.dCol};
        if (board.at(next) == kEmpty) {
            return;
        }
        MoveTile(board, window, next, Cell{row, col});
        row = next.row;
        col = next.col;
    }
}

void SlideUpInto(Board& board, WindowOps& window, std::int32_t& row, std::int32_t& col) {
    SlideInto(board, window, SlideDirection::Up, row, col);
}

void SlideDownInto(Board& board, WindowOps& window, std::int32_t& row, std::int32_t& col) {
    SlideInto(board, window, SlideDirection::Down, row, col);
}

void SlideLeftInto(Board& board, WindowOps& window, std::int32_t& row, std::int32_t& col) {
    SlideInto(board, window, SlideDirection::Left, row, col);
}

void SlideRightInto(Board& board, WindowOps& window, std::int32_t& row, std::int32_t& col) {
    SlideInto(board, window, SlideDirection::Right, row, col);
}

void ApplySlides(GameState& state, WindowOps& window, std::int32_t& row1, std::int32_t& col1,
                 std::int32_t& row2, std::int32_t& col2) {
    // At most one mode's flag is set.
    for (const SlideFlag& slide : kSlideFlags) {
        if (!(state.*slide.flag)) {
            continue;
        }
        const Cell cell1{row1, col1};
        const Cell cell2{row2, col2};
        const SlideDirection direction1 = DirectionOf(slide.mode, cell1);
        const SlideDirection direction2 = DirectionOf(slide.mode, cell2);
        // Two gaps in one line filled from one side: the farther gap goes first, so that its
        // run closes up to the nearer gap and the second slide carries one unbroken run.
        const bool secondGoesFirst = direction1 == direction2 &&
                                     OnOneLine(direction1, cell1, cell2) &&
                                     Depth(direction1, cell2) > Depth(direction1, cell1);
        if (secondGoesFirst) {
            SlideInto(state.board, window, direction2, row2, col2);
            SlideInto(state.board, window, direction1, row1, col1);
        } else {
            SlideInto(state.board, window, direction1, row1, col1);
            SlideInto(state.board, window, direction2, row2, col2);
        }
    }
}

}  // namespace tessarin
