// Whether two cells can be joined by a path of at most three straight segments through
// empty cells, and the shortest such path of each shape.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace tessarin {

// Leaves the shortest clear column path (bestColLen, bestCol) and row path (bestRowLen,
// bestRow) in the scan results of `state`; a scan that finds nothing leaves its sentinels.
// The caller sets the results back to their sentinels once it has used them.
void ScanPaths(GameState& state, std::int32_t row1, std::int32_t col1, std::int32_t row2,
               std::int32_t col2);

// True when a path joins the two cells and they hold the same value. Leaves the scan
// results at their sentinels.
bool FindPath(GameState& state, std::int32_t row1, std::int32_t col1, std::int32_t row2,
              std::int32_t col2);

}  // namespace tessarin
