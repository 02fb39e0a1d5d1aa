// A game on the fake window, with a clock and a random source that tests control. Plain C++:
// the fuzzer uses it as well as the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "rules/game.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_window.h"
#include "tests/support/scripted_random.h"

namespace tessarin {

// A game whose window has just been created: Form_Load has run, no timer runs, nothing is dealt.
struct TestGame {
    explicit TestGame(std::uint64_t seed = 1, DayFraction startTime = TimeOfDay(10, 0, 0));

    GameState& state() { return game.state(); }
    const GameState& state() const { return game.state(); }

    // Lays `board` out as if it had been dealt: every view shows the normal face of its cell
    // and is shown exactly when the cell holds a tile; tilesLeft follows. Clears the records.
    void setBoard(const Board& board);

    void click(Cell cell) { game.Image2_Click(CellToIndex(cell)); }

    FakeWindow window;
    ScriptedRandom random;
    FakeClock clock;
    Game game;
};

// The joinable pairs of the board, each once, in reading order of their first tile.
std::vector<std::pair<Cell, Cell>> JoinablePairs(const Board& board);

// From tile view `start` (1..144) onward in reading order, wrapping round, the first tile with a
// joinable partner, and its first joinable partner in reading order; none on a stuck board.
// Cheaper than listing every pair when a pair is wanted before many clicks: on most boards a
// joinable tile turns up within a few tiles.
std::optional<std::pair<Cell, Cell>> JoinablePairFrom(const Board& board, ViewIndex start);

}  // namespace tessarin
