// What must hold of a game on the fake window between any two events: the ring is empty,
// tilesLeft counts the tiles, every kind has an even count, a tile view is shown exactly when its
// cell holds a tile and then shows that tile's kind, at most one slide mode is on, the scan
// results are at rest, the selection names its view, exactly one difficulty is checked and the
// bar is where the rules keep it.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/game_on_fake_window.h"

namespace tessarin {

enum class Moment : std::uint8_t {
    BetweenEvents,
    // An event handled in the pause of a match: the scan results then hold the pending match's
    // path and its joining line is shown.
    InPauseOfMatch,
    // Before the first deal the board of the ordered arrangement (or a reshuffle of it) lies
    // under tile views that are all hidden.
    BeforeFirstDeal,
};

// The invariants that fail at that moment, described; empty when all hold.
std::string InvariantFaults(const TestGame& test, Moment moment);

}  // namespace tessarin
