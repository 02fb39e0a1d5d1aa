// What the tests do with a game on the fake window, and its invariants as assertions.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "rules/game.h"
#include "tests/support/game_on_fake_window.h"
#include "tests/support/invariants.h"

namespace tessarin {

// A board holding only the given tiles.
Board BoardWith(std::initializer_list<std::pair<Cell, Kind>> tiles);

// A full board with no joinable pair: no two tiles of one kind are neighbours or lie along the
// same edge of the board, and on a full board only such tiles can be joined.
Board FullBoardWithoutPairs();

// How long after a level's start the countdown runs out at the speed of `difficulty` (dif1,
// dif2 or dif3): the time of the tick that takes the bar past its frame less the margin.
FakeWindow::Millis CountdownRunsOutAfter(MenuItem difficulty);

// InvariantFaults as test assertions, at each moment.
::testing::AssertionResult InvariantsHold(const TestGame& test);
::testing::AssertionResult InvariantsHoldDuringPause(const TestGame& test);
::testing::AssertionResult InvariantsHoldBeforeFirstDeal(const TestGame& test);

// Clicks the two tiles of `pair` so that they are removed (a selection left over from an earlier
// board is used up first). Returns whether the pair went.
bool ClickPair(TestGame& test, std::pair<Cell, Cell> pair);

}  // namespace tessarin
