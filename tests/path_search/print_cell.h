// Cells in test failure messages as (row, col).
#pragma once

#include <ostream>

#include "rules/game_state.h"

namespace tessarin {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.row << ", " << cell.col << ')';
}

}  // namespace tessarin
