// Whether two cells can be joined by a path of at most three straight segments through
// empty cells, and the shortest such path of each shape.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "rules/game_state.h"

namespace tessarin {

// Leaves the shortest clear column path (bestColLen, bestCol) and row path (bestRowLen,
// bestRow) in the scan results of `state`; a scan that finds nothing leaves its sentinels.
// Among equally short paths of one shape the lowest turning column or row is kept. The scan
// starts from the sentinels, so the result depends only on the board and the two cells. The
// caller sets the results back to their sentinels once it has used them.
void ScanPaths(GameState& state, std::int32_t row1, std::int32_t col1, std::int32_t row2,
               std::int32_t col2);

// True when a path joins the two cells and they hold the same value.
bool Joins(const Board& board, Cell a, Cell b);

// Joins, for the game's own checks: leaves the scan results at their sentinels.
bool FindPath(GameState& state, std::int32_t row1, std::int32_t col1, std::int32_t row2,
              std::int32_t col2);

// Counts the ends of joinable pairs: every ordered pair (first, second) of different cells of
// one kind that a path joins, first cells in reading order and, for each, second cells in
// reading order. Each joinable pair is met from both of its tiles, so the result is twice the
// number of joinable pairs. Calls onJoinable for each ordered pair counted.
std::int32_t CountJoinableEnds(const Board& board,
                               const std::function<void(Cell, Cell)>& onJoinable = {});

// Calls onPair(first, second) for every joinable pair once: first tiles in reading order and,
// for each, its later partners in reading order.
void ForEachJoinablePair(const Board& board, const std::function<void(Cell, Cell)>& onPair);

// The first joinable pair in reading order: the first tile that has a joinable partner, and its
// first joinable partner.
std::optional<std::pair<Cell, Cell>> FirstJoinablePair(const Board& board);

}  // namespace tessarin
