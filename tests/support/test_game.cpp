#include "tests/support/test_game.h"

#include <array>
#include <sstream>
#include <string>

#include "rules/countdown.h"
#include "rules/path_search.h"

namespace tessarin {

TestGame::TestGame(std::uint64_t seed, DayFraction startTime)
    : random(seed), clock(window, startTime), game(window, random, clock) {
    window.attach(game);
    game.Form_Load();
    window.clearRecords();
}

void TestGame::setBoard(const Board& board) {
    state().board = board;
    state().tilesLeft = board.occupiedCount();
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        const Kind kind = board.at(IndexToCell(n));
        window.setFace(n, Face::Normal(kind));
        window.setShown(View::Tile(n), kind != kEmpty);
    }
    window.clearRecords();
}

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
        board.set(cell, (n - 1 + kBlockTurn * block) % kKindCount + 1);
    }
    return board;
}

namespace {

enum class Moment : std::uint8_t { BetweenEvents, InPauseOfMatch, BeforeFirstDeal };

// The faults of the state at that moment. In the pause of a match the scan results hold its path
// and its joining line is shown; before the first deal the full board lies under hidden views.
std::string Faults(const TestGame& test, Moment moment) {
    const bool matchShown = moment == Moment::InPauseOfMatch;
    const bool dealt = moment != Moment::BeforeFirstDeal;
    const GameState& state = test.state();
    const FakeWindow& window = test.window;
    std::ostringstream faults;
    for (std::int32_t row = 0; row < kGridRows; ++row) {
        for (std::int32_t col = 0; col < kGridCols; ++col) {
            if (!IsPlayingCell(row, col) && state.board.at(row, col) != kEmpty) {
                faults << "ring cell (" << row << "," << col << ") holds a tile; ";
            }
        }
    }
    if (state.board.occupiedCount() != state.tilesLeft) {
        faults << "tilesLeft " << state.tilesLeft << " but " << state.board.occupiedCount()
               << " tiles; ";
    }
    std::array<int, kKindCount + 1> perKind{};
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        const Kind kind = state.board.at(IndexToCell(n));
        if (kind < kEmpty || kind > kKindCount) {
            faults << "cell of view " << n << " holds kind " << kind << "; ";
            continue;
        }
        ++perKind[static_cast<std::size_t>(kind)];
        const bool shown = window.isShown(View::Tile(n));
        if (shown != (dealt && kind != kEmpty)) {
            faults << "view " << n << (shown ? " shown over an empty cell; " : " hidden; ");
        } else if (shown && window.face(n).kind != kind) {
            faults << "view " << n << " shows kind " << window.face(n).kind << " over " << kind
                   << "; ";
        }
    }
    for (Kind kind = 1; kind <= kKindCount; ++kind) {
        const int count = perKind[static_cast<std::size_t>(kind)];
        if (count % 2 != 0 || count > kTilesPerKind) {
            faults << "kind " << kind << " occurs " << count << " times; ";
        }
    }
    const int slideModes = state.slideUp + state.slideDown + state.slideLeft + state.slideRight +
                           state.slideMidRows + state.slideMidCols;
    if (slideModes > 1) {
        faults << slideModes << " slide modes on; ";
    }
    if (!matchShown && (state.bestColLen != kNoPathLength || state.bestCol != kNoTurningLine ||
                        state.bestRowLen != kNoPathLength || state.bestRow != kNoTurningLine)) {
        faults << "scan results not at rest; ";
    }
    if (state.tileSelected &&
        state.selectedIndex != CellToIndex(state.selectedRow, state.selectedCol)) {
        faults << "selected view " << state.selectedIndex << " is not the selected cell; ";
    }
    const int checked = window.isMenuChecked(MenuItem::dif1) +
                        window.isMenuChecked(MenuItem::dif2) + window.isMenuChecked(MenuItem::dif3);
    if (checked != 1) {
        faults << checked << " difficulties checked; ";
    }
    const Countdown& bar = test.game.countdown();
    if (bar.barLeft + bar.barWidth != kBarStartLeft + kBarStartWidth ||
        window.left(View::Of(Control::Image10)) != bar.barLeft ||
        window.width(View::Of(Control::Image10)) != bar.barWidth) {
        faults << "countdown bar at " << bar.barLeft << "+" << bar.barWidth << "; ";
    }
    if (!matchShown && window.pathLinesShown()) {
        faults << "path lines left shown; ";
    }
    return faults.str();
}

::testing::AssertionResult Verdict(const std::string& faults) {
    if (faults.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << faults;
}

}  // namespace

::testing::AssertionResult InvariantsHold(const TestGame& test) {
    return Verdict(Faults(test, Moment::BetweenEvents));
}

::testing::AssertionResult InvariantsHoldDuringPause(const TestGame& test) {
    return Verdict(Faults(test, Moment::InPauseOfMatch));
}

::testing::AssertionResult InvariantsHoldBeforeFirstDeal(const TestGame& test) {
    return Verdict(Faults(test, Moment::BeforeFirstDeal));
}

bool ClickPair(TestGame& test, std::pair<Cell, Cell> pair) {
    const int tilesBefore = test.state().tilesLeft;
    const ViewIndex first = CellToIndex(pair.first);
    if (test.state().tileSelected && test.state().selectedIndex != first) {
        // Pairs with the old selection, or takes its place.
        test.click(pair.first);
        if (test.state().tilesLeft < tilesBefore) {
            return true;
        }
    }
    if (!test.state().tileSelected) {
        test.click(pair.first);
    }
    test.click(pair.second);
    return test.state().tilesLeft < tilesBefore;
}

std::vector<std::pair<Cell, Cell>> JoinablePairs(const Board& board) {
    std::vector<std::pair<Cell, Cell>> pairs;
    CountJoinableEnds(board, [&](Cell a, Cell b) {
        if (CellToIndex(a) < CellToIndex(b)) {
            pairs.emplace_back(a, b);
        }
    });
    return pairs;
}

}  // namespace tessarin
