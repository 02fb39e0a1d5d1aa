// The path search written out cell by cell, exactly as the rules describe it, with the hint
// search and the pair count as their plain reading-order loops. Slow but obviously right: the
// game's own search must give the same answers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "rules/game_state.h"

namespace tessarin::reference {

void ScanPaths(GameState& state, std::int32_t row1, std::int32_t col1, std::int32_t row2,
               std::int32_t col2);

bool FindPath(GameState& state, std::int32_t row1, std::int32_t col1, std::int32_t row2,
              std::int32_t col2);

std::int32_t CountJoinableEnds(const Board& board,
                               const std::function<void(Cell, Cell)>& onJoinable = {});

std::optional<std::pair<Cell, Cell>> FirstJoinablePair(const Board& board);

}  // namespace tessarin::reference
