/*
 * Tests the scrambling of tiles: by hint11_Click, by Timer1 when it finds a board without pairs,
 * and by Timer2, which repeats the scramble until a pair can be joined. The timers look at
 * reshufflesLeft, which may fall below zero; from then on a stuck board brings the lost message in
 * place of a scramble. The tests put a prepared board in place, set the counter, trigger the
 * command or timer and compare board, counter, captions and messages. The last test covers reveal
 * mode, in which Timer1 marks the joinable tiles.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "rules/texts.h"
#include "tests/support/test_game.h"

namespace tessarin {
namespace {

const std::string kTitle(kMessageTitle);
const Message kLost{"重排机会用完,你没有过关!", kTitle};

// The occupied cells and the number of tiles of each kind.
struct Census {
    // Slot 0 is unused here because views count from 1. In perKind, slot 0 counts the empty cells.
    std::array<bool, kTileCount + 1> occupied{};
    std::array<int, kKindCount + 1> perKind{};
    friend bool operator==(const Census&, const Census&) = default;
};

// Boards with an equal census have the same holes and the same tiles, and can differ only in which
// tile lies on which occupied cell. That is what a scramble has to preserve.
Census CensusOf(const Board& board) {
    Census census;
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        const Kind kind = board.at(IndexToCell(n));
        census.occupied[static_cast<std::size_t>(n)] = kind != kEmpty;
        ++census.perKind[static_cast<std::size_t>(kind)];
    }
    return census;
}

// A stuck board with two holes whose neighbours are all of different kinds, so it stays stuck;
// a scramble whose draws all fall into a hole moves nothing.
constexpr Cell kHole{3, 5};
Board StuckBoardWithHoles() {
    Board board = FullBoardWithoutPairs();
    const Kind kind = board.at(kHole);
    board.set(kHole, kEmpty);
    // The second hole takes a tile of the same kind, so that kind loses a whole pair. Searching
    // from row 5 keeps it clear of the neighbours of (3,5), which lie in rows 2 to 4.
    for (std::int32_t row = 5; row <= 7; ++row) {
        for (std::int32_t col = 2; col <= 17; ++col) {
            if (board.at(row, col) == kind) {
                board.set(row, col, kEmpty);
                return board;
            }
        }
    }
    // Reached if rows 5 to 7 hold no tile of that kind; the board then has a single hole.
    return board;
}

TEST(ReshuffleCommand, WithoutReshufflesOnlySaysSo) {
    TestGame test;
    test.game.hard1_Click();
    test.state().reshufflesLeft = 0;
    const Board board = test.state().board;
    test.window.clearRecords();
    test.game.hint11_Click();
    // The message is the one recorded call, so no face or caption was set.
    EXPECT_EQ(test.window.calls(), (std::vector<std::string>{"showMessage 重排机会用完!"}));
    EXPECT_EQ(test.window.messages(), (std::vector<Message>{{"重排机会用完!", kTitle}}));
    EXPECT_EQ(test.state().board, board);
    EXPECT_EQ(test.state().reshufflesLeft, 0);
}

TEST(ReshuffleCommand, ScramblesTheTilesLeftAndChargesOne) {
    // The fixed seed makes the scramble repeatable. The check for a changed board relies on it,
    // since draws that exchange nothing would leave the board as it was.
    TestGame test(7);
    test.game.hard1_Click();
    test.setBoard(BoardWith({{{1, 1}, 1},
                             {{2, 5}, 1},
                             {{3, 3}, 2},
                             {{3, 4}, 2},
                             {{6, 1}, 3},
                             {{6, 18}, 3},
                             {{8, 9}, 4},
                             {{8, 10}, 4}}));
    test.state().reshufflesLeft = 1;
    const Census before = CensusOf(test.state().board);
    const Board board = test.state().board;
    test.game.hint11_Click();
    EXPECT_NE(test.state().board, board);
    EXPECT_EQ(CensusOf(test.state().board), before);
    EXPECT_EQ(test.state().reshufflesLeft, 0);
    EXPECT_EQ(test.window.caption(Control::Label4), "0次重排,F2键");
    // The number of pairs depends on the draws, so the expected caption is worked out from the
    // scrambled board.
    const auto pairs = static_cast<std::int32_t>(JoinablePairs(test.state().board).size());
    EXPECT_EQ(test.window.caption(Control::Label1), "还有" + std::to_string(pairs) + "个连通!");
    EXPECT_TRUE(InvariantsHold(test));
}

TEST(Scramble, ExchangesWithOccupiedPartnersOnlyAndTheFacesGoAlong) {
    TestGame test;
    test.setBoard(BoardWith({{{1, 1}, 1}, {{1, 2}, 2}, {{2, 1}, 2}, {{2, 2}, 1}}));
    // Marks one tile so that its way can be followed: from (1,2) to (2,2), and from there to
    // (1,1).
    test.window.setFace(CellToIndex(1, 2), Face::Highlighted(2));
    test.random.queueCell({5, 5});  // (1,1): an empty partner, it stays
    test.random.queueCell({2, 2});  // (1,2) <-> (2,2)
    test.random.queueCell({2, 1});  // (2,1): itself
    test.random.queueCell({1, 1});  // (2,2) <-> (1,1)
    test.game.ScrambleTiles();
    const Board& board = test.state().board;
    EXPECT_EQ(board, BoardWith({{{1, 1}, 2}, {{1, 2}, 1}, {{2, 1}, 2}, {{2, 2}, 1}}));
    EXPECT_EQ(test.window.face(CellToIndex(1, 1)), Face::Highlighted(2));
    // The four occupied cells draw a row and a column each, 8 numbers in all; empty cells draw
    // nothing.
    EXPECT_EQ(test.random.draws(), 8);
    EXPECT_FALSE(test.window.isShown(View::Tile(CellToIndex(5, 5))));
}

TEST(StuckBoardCheck, CountsThePairsAndLeavesTheFacesOutsideRevealMode) {
    TestGame test;
    // One pair touches, one joins around a corner and one along the bottom row, so three different
    // kinds of path go into the count.
    test.setBoard(
        BoardWith({{{1, 1}, 1}, {{1, 2}, 1}, {{4, 4}, 2}, {{6, 6}, 2}, {{8, 1}, 3}, {{8, 18}, 3}}));
    test.window.startGameTimer(Timer::Timer1);
    test.window.fire(Timer::Timer1);
    EXPECT_EQ(test.window.caption(Control::Label1), "还有3个连通!");
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer1));
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        EXPECT_FALSE(test.window.face(n).highlighted);
    }
}

// One row of the table: the counter before and after the check, whether tiles were moved, and the
// messages expected.
struct StuckCase {
    std::int32_t reshufflesBefore;
    std::int32_t reshufflesAfter;
    bool scrambled;
    std::vector<Message> messages;
};

void PrintTo(const StuckCase& c, std::ostream* os) {
    *os << c.reshufflesBefore << " reshuffles left";
}

class StuckBoard : public ::testing::TestWithParam<StuckCase> {};

// The counter falls by one in all three cases, even when nothing is scrambled. At 0 the board is
// still scrambled and the counter goes to -1; at -1 the lost message comes instead and the counter
// goes to -2.
TEST_P(StuckBoard, IsReshuffledAutomaticallyWhileTheCounterIsNotBelowZero) {
    const StuckCase& c = GetParam();
    TestGame test(3);
    test.game.hard1_Click();
    test.setBoard(FullBoardWithoutPairs());
    test.state().reshufflesLeft = c.reshufflesBefore;
    test.window.startGameTimer(Timer::Timer1);
    test.window.fire(Timer::Timer1);
    EXPECT_EQ(test.state().board != FullBoardWithoutPairs(), c.scrambled);
    EXPECT_EQ(test.state().reshufflesLeft, c.reshufflesAfter);
    EXPECT_EQ(test.window.caption(Control::Label4),
              std::to_string(c.reshufflesAfter) + "次重排,F2键");
    EXPECT_EQ(test.window.messages(), c.messages);
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer1));
    EXPECT_TRUE(InvariantsHold(test));
}

INSTANTIATE_TEST_SUITE_P(Table, StuckBoard,
                         ::testing::Values(StuckCase{2, 1, true, {}}, StuckCase{0, -1, true, {}},
                                           StuckCase{-1, -2, false, {kLost}}),
                         [](const ::testing::TestParamInfo<StuckCase>& info) {
                             // A minus sign is not allowed in a test name, so it is spelled out:
                             // -1 becomes ReshufflesMinus1.
                             const std::int32_t left = info.param.reshufflesBefore;
                             return left < 0 ? "ReshufflesMinus" + std::to_string(-left)
                                             : "Reshuffles" + std::to_string(left);
                         });

TEST(StuckBoardCheck, NeverReshufflesAClearedBoard) {
    TestGame test;
    test.game.hard1_Click();
    test.setBoard(BoardWith({{{1, 1}, 1}, {{1, 2}, 1}}));
    test.click({1, 1});
    test.click({1, 2});
    // A cleared board has no pairs either. The check must tell it from a stuck one, or it would
    // charge a reshuffle for a board without tiles.
    test.window.runFor(100);
    EXPECT_EQ(test.window.caption(Control::Label1), "还有0个连通!");
    EXPECT_EQ(test.state().reshufflesLeft, 2);
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer2));
}

TEST(RepeatReshuffle, RunsFreeOfChargeUntilAPairIsJoinable) {
    TestGame test(5);
    test.game.hard1_Click();
    const Board stuck = StuckBoardWithHoles();
    ASSERT_TRUE(JoinablePairs(stuck).empty());
    test.setBoard(stuck);
    test.state().reshufflesLeft = 1;
    // With the hole as partner for every tile the scramble exchanges nothing. The board is
    // therefore still stuck after the command, which charges its one reshuffle, 1 to 0, and leaves
    // the rest to Timer2.
    test.random.alwaysDraw(kHole);
    test.game.hint11_Click();
    EXPECT_TRUE(test.window.isGameTimerRunning(Timer::Timer2));
    EXPECT_EQ(test.state().reshufflesLeft, 0);

    // Timer2 goes on ticking while the draws still fall into the hole, so the board stays as it is
    // and the timer must not give up.
    test.window.runFor(200);
    EXPECT_EQ(test.state().board, stuck);
    EXPECT_TRUE(test.window.isGameTimerRunning(Timer::Timer2));
    EXPECT_EQ(test.window.caption(Control::Label1), "还有0个连通!");

    // std::nullopt ends the fixed draw. The scramble in the next 50 ms then has to bring a
    // joinable pair, which depends on the seed 5.
    test.random.alwaysDraw(std::nullopt);
    test.window.runFor(50);
    EXPECT_NE(test.state().board, stuck);
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer2));
    EXPECT_EQ(test.state().reshufflesLeft, 0);
    EXPECT_TRUE(InvariantsHold(test));
}

TEST(RepeatReshuffle, EndsWithItsMessageOnceTheCounterIsBelowZero) {
    TestGame test;
    test.game.hard1_Click();
    test.setBoard(StuckBoardWithHoles());
    test.state().reshufflesLeft = -1;
    test.window.startGameTimer(Timer::Timer2);
    // Several ticks fit into 500 ms, so a single message shows that the timer stopped after the
    // first one.
    test.window.runFor(500);
    EXPECT_EQ(test.window.messages(), std::vector<Message>{kLost});
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer2));
    EXPECT_EQ(test.state().board, StuckBoardWithHoles());
}

TEST(TimerTicks, NeverRunIntoTheirOwnUnfinishedHandler) {
    // The stuck-board check and the repeat reshuffle show their message while their timer still
    // runs; the box stays open for a second of ticks.
    for (const Timer timer : {Timer::Timer1, Timer::Timer2}) {
        SCOPED_TRACE(NameOf(timer));
        TestGame test;
        test.game.hard1_Click();
        test.setBoard(StuckBoardWithHoles());
        // A counter below zero leads both handlers to the lost message instead of a scramble.
        test.state().reshufflesLeft = -1;
        test.window.keepMessagesOpenFor(1'000);
        test.window.startGameTimer(timer);
        test.window.fire(timer);
        // A tick that got into the handler while the box was open would show the message again,
        // and the list would hold more than one.
        EXPECT_EQ(test.window.messages(), std::vector<Message>{kLost});
        EXPECT_FALSE(test.window.isGameTimerRunning(timer));
    }
}

TEST(RevealMode, AfterTheSixthClickOnThePairCountMarksExactlyTheJoinableTiles) {
    TestGame test;
    Board board = FullBoardWithoutPairs();
    // Gives the first two cells the same kind, so that views 1 and 2 are the only joinable tiles.
    board.set(1, 2, board.at(1, 1));
    ASSERT_EQ(JoinablePairs(board).size(), 1U);
    test.setBoard(board);
    // View 50 is cell (3,14), which belongs to no pair. Its mark stands for an earlier hint: it
    // survives the check outside reveal mode but not the one inside it.
    const ViewIndex hinted = 50;
    test.window.setFace(hinted, Face::Highlighted(board.at(IndexToCell(hinted))));

    for (int click = 1; click <= 5; ++click) {
        test.game.Label1_Click();
    }
    test.window.startGameTimer(Timer::Timer1);
    test.window.fire(Timer::Timer1);
    EXPECT_FALSE(test.window.face(1).highlighted) << "five clicks are not enough";
    EXPECT_TRUE(test.window.face(hinted).highlighted);

    test.game.Label1_Click();
    EXPECT_EQ(test.state().revealClicks, 6);
    // Timer1 stops after its check, so it has to be started again for the second one.
    test.window.startGameTimer(Timer::Timer1);
    test.window.fire(Timer::Timer1);
    // In reveal mode the check settles the marks of all 144 views: 1 and 2 are highlighted and the
    // rest are normal, view 50 included. The kinds must still match the board.
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        EXPECT_EQ(test.window.face(n).highlighted, n == 1 || n == 2) << "view " << n;
        EXPECT_EQ(test.window.face(n).kind, board.at(IndexToCell(n)));
    }
}

}  // namespace
}  // namespace tessarin
