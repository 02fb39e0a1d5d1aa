/*
 * Prepares a loaded game on a fake window, puts chosen boards into it and finds tiles that can be
 * joined. The pair searches only read the board they are given, so they can be used on a game's
 * live state.
 */
#include "tests/support/game_on_fake_window.h"

#include <array>
#include <cstddef>

#include "rules/path_search.h"

namespace tessarin {

TestGame::TestGame(std::uint64_t seed, DayFraction startTime)
    : random(seed), clock(window, startTime), game(window, random, clock) {
    // Attached before loading, so that any tick delivered during Form_Load would reach the game.
    window.attach(game);
    game.Form_Load();
    window.clearRecords();
}

// Changes the board, the tile count and the views together so that they agree. Timers, captions
// and the template view are left alone.
void TestGame::setBoard(const Board& board) {
    state().board = board;
    state().tilesLeft = board.occupiedCount();
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        const Kind kind = board.at(IndexToCell(n));
        window.setFace(n, Face::Normal(kind));
        window.setShown(View::Tile(n), kind != kEmpty);
    }
    window.clearRecords();
}

std::vector<std::pair<Cell, Cell>> JoinablePairs(const Board& board) {
    std::vector<std::pair<Cell, Cell>> pairs;
    ForEachJoinablePair(board, [&](Cell a, Cell b) { pairs.emplace_back(a, b); });
    return pairs;
}

std::optional<std::pair<Cell, Cell>> JoinablePairFrom(const Board& board, ViewIndex start) {
    std::array<std::array<Cell, kTilesPerKind>, kKindCount + 1> cellsOfKind{};
    std::array<std::size_t, kKindCount + 1> countOfKind{};
    for (std::int32_t row = 1; row <= kPlayRows; ++row) {
        for (std::int32_t col = 1; col <= kPlayCols; ++col) {
            const auto kind = static_cast<std::size_t>(board.at(row, col));
            // The bounds keep unknown kinds and surplus tiles of a kind from writing outside the
            // arrays.
            if (kind != kEmpty && kind <= kKindCount && countOfKind[kind] < kTilesPerKind) {
                cellsOfKind[kind][countOfKind[kind]++] = {row, col};
            }
        }
    }
    for (ViewIndex step = 0; step < kTileCount; ++step) {
        // Wraps past the last tile: with 144 tiles and start 144, the search visits 144, then 1, 2
        // and so on to 143.
        const Cell tile = IndexToCell((start - 1 + step) % kTileCount + 1);
        const auto kind = static_cast<std::size_t>(board.at(tile));
        if (kind == kEmpty || kind > kKindCount) {
            continue;
        }
        for (std::size_t i = 0; i < countOfKind[kind]; ++i) {
            const Cell partner = cellsOfKind[kind][i];
            // The tile is in its own kind's list, so it must be kept from pairing with itself.
            if (partner != tile && Joins(board, tile, partner)) {
                return std::pair{tile, partner};
            }
        }
    }
    return std::nullopt;
}

}  // namespace tessarin
