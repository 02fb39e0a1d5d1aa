/*
 * Builds boards for tests, works out when a countdown ends, and drives or checks a game on the
 * fake window. The board builders and the countdown calculation need no game. The three invariant
 * assertions differ only in the moment they pass on to InvariantFaults, while ClickPair changes
 * the game through its click handler and reads the outcome from the game's state.
 */
#include "tests/support/test_game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "rules/countdown.h"

namespace tessarin {

Board BoardWith(std::initializer_list<std::pair<Cell, Kind>> tiles) {
    Board board;
    for (const auto& [cell, kind] : tiles) {
        board.set(cell, kind);
    }
    return board;
}

Board FullBoardWithoutPairs() {
    // Every two rows hold each kind once; each such block is turned on by 7 kinds, so that a
    // kind never comes back in the same column of the edge or next to itself.
    constexpr int kBlockTurn = 7;
    Board board;
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        const Cell cell = IndexToCell(n);
        const int block = (cell.row - 1) / 2;
        // With 36 kinds, view 37 in row 3 is in block 1 and gets (36 + 7) % 36 + 1 = 8, where view
        // 1 got 1.
        board.set(cell, (n - 1 + kBlockTurn * block) % kKindCount + 1);
    }
    return board;
}

FakeWindow::Millis CountdownRunsOutAfter(MenuItem difficulty) {
    const auto chosen =
        std::find_if(kDifficulties.begin(), kDifficulties.end(),
                     [&](const Difficulty& candidate) { return candidate.item == difficulty; });
    // `difficulty` must be listed in kDifficulties, since the entry found is read without a check.
    const Twips limit = DesignOf(Control::Image9).place.width - kBarFrameMargin;
    const auto ticksInTime =
        static_cast<FakeWindow::Millis>(std::floor((limit - kBarStartWidth) / chosen->barStep));
    // A tick that lands exactly on the limit is still in time, hence floor plus one: with room for
    // 9 and a step of 3, the fourth tick ends it.
    return (ticksInTime + 1) * TimerIntervalMs(Timer::Timer4);
}

namespace {

::testing::AssertionResult Verdict(const std::string& faults) {
    // No text means that every invariant held; otherwise the text becomes the failure message.
    if (faults.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << faults;
}

}  // namespace

::testing::AssertionResult InvariantsHold(const TestGame& test) {
    return Verdict(InvariantFaults(test, Moment::BetweenEvents));
}

::testing::AssertionResult InvariantsHoldDuringPause(const TestGame& test) {
    return Verdict(InvariantFaults(test, Moment::InPauseOfMatch));
}

::testing::AssertionResult InvariantsHoldBeforeFirstDeal(const TestGame& test) {
    return Verdict(InvariantFaults(test, Moment::BeforeFirstDeal));
}

bool ClickPair(TestGame& test, std::pair<Cell, Cell> pair) {
    const int tilesBefore = test.state().tilesLeft;
    const ViewIndex first = CellToIndex(pair.first);
    if (test.state().tileSelected && test.state().selectedIndex != first) {
        // Pairs with the old selection, or takes its place.
        test.click(pair.first);
        // Fewer tiles already means the first tile went with the old selection, so the second is
        // not clicked.
        if (test.state().tilesLeft < tilesBefore) {
            return true;
        }
    }
    // A selection still standing here is taken to be the first tile, which then needs no further
    // click.
    if (!test.state().tileSelected) {
        test.click(pair.first);
    }
    test.click(pair.second);
    return test.state().tilesLeft < tilesBefore;
}

}  // namespace tessarin
