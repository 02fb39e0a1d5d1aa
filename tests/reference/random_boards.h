// Random boards of the kinds the game meets, from a seeded generator so that every run sees the
// same ones: a freshly shuffled full board, and boards cleared pair by pair as play does.
#pragma once

#include <random>

#include "rules/game_state.h"

namespace tessarin::reference {

// The 144 tiles of a deal in random cells.
Board ShuffledFullBoard(std::mt19937& random);

// Removes `pairs` pairs of tiles, each two random tiles of one kind, so that every kind keeps an
// even number of tiles; the board must start with an even number of each, as the game's boards
// do. Stops early when the board runs empty.
Board ClearPairs(Board board, int pairs, std::mt19937& random);

// A random playing cell.
Cell RandomPlayingCell(std::mt19937& random);

}  // namespace tessarin::reference
