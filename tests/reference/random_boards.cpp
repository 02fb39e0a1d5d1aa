/*
 * Makes test boards by shuffling the ordered one and by taking pairs off it. All randomness comes
 * from the caller's generator, which each function advances, so the result depends on the seed and
 * on the order of the calls.
 */
#include "tests/reference/random_boards.h"

#include <algorithm>
#include <vector>

namespace tessarin::reference {

namespace {

// Gives 0 to bound - 1; `bound` must be at least 1.
int Below(int bound, std::mt19937& random) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
}

std::vector<Cell> OccupiedCells(const Board& board) {
    std::vector<Cell> cells;
    for (std::int32_t row = 1; row <= kPlayRows; ++row) {
        for (std::int32_t col = 1; col <= kPlayCols; ++col) {
            if (board.at(row, col) != kEmpty) {
                cells.push_back({row, col});
            }
        }
    }
    return cells;
}

}  // namespace

Board ShuffledFullBoard(std::mt19937& random) {
    Board board = Board::Ordered();
    // Fisher-Yates over indices that start at 1: n = 144 swaps with one of 1 to 144, itself
    // included, and n = 2 is the last step.
    for (ViewIndex n = kTileCount; n > 1; --n) {
        board.swap(IndexToCell(n), IndexToCell(1 + Below(n, random)));
    }
    return board;
}

Board ClearPairs(Board board, int pairs, std::mt19937& random) {
    for (int removed = 0; removed < pairs; ++removed) {
        // Collected anew each round, as the last one emptied two cells.
        const std::vector<Cell> occupied = OccupiedCells(board);
        if (occupied.empty()) {
            break;
        }
        const Cell first = occupied[Below(static_cast<int>(occupied.size()), random)];
        std::vector<Cell> partners;
        std::copy_if(occupied.begin(), occupied.end(), std::back_inserter(partners),
                     [&](Cell c) { return c != first && board.at(c) == board.at(first); });
        // Relies on even counts: a kind with a single tile left would have no partner to draw.
        const Cell second = partners[Below(static_cast<int>(partners.size()), random)];
        board.set(first, kEmpty);
        board.set(second, kEmpty);
    }
    return board;
}

Cell RandomPlayingCell(std::mt19937& random) {
    return {1 + Below(kPlayRows, random), 1 + Below(kPlayCols, random)};
}

}  // namespace tessarin::reference
