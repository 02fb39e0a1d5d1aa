// A game on the fake window, with its clock and random source, and what tests do with it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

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

// A board holding only the given tiles.
Board BoardWith(std::initializer_list<std::pair<Cell, Kind>> tiles);

// A full board with no joinable pair: no two tiles of one kind are neighbours or lie along the
// same edge of the board, and on a full board only such tiles can be joined.
Board FullBoardWithoutPairs();

// What must hold between any two events: the ring is empty, tilesLeft counts the tiles, every
// kind has an even count, a tile view is shown exactly when its cell holds a tile and then shows
// that tile's kind, at most one slide mode is on, the scan results are at rest, the selection
// names its view, exactly one difficulty is checked and the bar is where the rules keep it.
::testing::AssertionResult InvariantsHold(const TestGame& test);

// The same for an event handled in the pause of a match: the scan results then hold the pending
// match's path and its joining line is shown; everything else must already hold.
::testing::AssertionResult InvariantsHoldDuringPause(const TestGame& test);

// The same before the first deal, when the board of the ordered arrangement (or a reshuffle of
// it) lies under tile views that are all hidden.
::testing::AssertionResult InvariantsHoldBeforeFirstDeal(const TestGame& test);

// Clicks the two tiles of `pair` so that they are removed (a selection left over from an earlier
// board is used up first). Returns whether the pair went.
bool ClickPair(TestGame& test, std::pair<Cell, Cell> pair);

// The joinable pairs of the board, each once, in reading order of their first tile.
std::vector<std::pair<Cell, Cell>> JoinablePairs(const Board& board);

}  // namespace tessarin
