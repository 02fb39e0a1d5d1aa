/*
 * Plays a game through its click handlers against a fake window and random source, then checks the
 * board state, tile faces, captions, timers and message boxes that result. Most tests start a
 * game, replace its board with a small known one and click two tiles. The first click selects.
 * When the second completes a pair, it returns only after the pause that shows the joining line,
 * so anything meant to happen during that pause has to be queued on the window beforehand. Records
 * pile up from the start of the game, so tests clear them before the step they look at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "rules/countdown.h"
#include "rules/texts.h"
#include "tests/support/test_game.h"

namespace tessarin {
namespace {

// Expected messages are compared as text and title together, so nearly all expected boxes below
// carry this title.
const std::string kTitle(kMessageTitle);

// Looks for the whole recorded text, arguments included. A call made earlier also counts, so clear
// the records first when only the latest click matters.
bool Called(const FakeWindow& window, const std::string& call) {
    const auto& calls = window.calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// For calls whose arguments don't matter, such as a caption change with whatever text.
bool CalledStartingWith(const FakeWindow& window, const std::string& prefix) {
    return std::any_of(window.calls().begin(), window.calls().end(),
                       [&](const std::string& call) { return call.starts_with(prefix); });
}

// Gives the first occurrence. A call that was not recorded gets calls.size(), past the end, so
// EXPECT_LT fails when its left-hand call is absent.
std::ptrdiff_t PositionOf(const FakeWindow& window, const std::string& call) {
    const auto& calls = window.calls();
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
}

// A game in progress on the given board, with the countdown running.
void StartOn(TestGame& test, const Board& board) {
    // Starting the game deals a full board, so this must come before setBoard or the deal would
    // overwrite the chosen tiles.
    test.game.hard1_Click();
    test.setBoard(board);
}

// When removed is false, the second cell is expected to become the new selection and both tiles to
// stay.
struct ClickCase {
    const char* name;
    Cell first;
    Cell second;
    bool removed;
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it in failure output; without it
// the parameter would be printed as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

class TwoClicks : public ::testing::TestWithParam<ClickCase> {};

// On the ordered full board: (1,1) and (3,1) hold kind 1 and meet through the ring column 0;
// (3,5) and (5,5) hold kind 5 with kind 23 between them and no way around.
TEST_P(TwoClicks, SelectRemoveOrMoveTheSelection) {
    const ClickCase& c = GetParam();
    TestGame test;
    StartOn(test, Board::Ordered());
    // Both kinds are read before any click, because a removal leaves kEmpty in the cells and the
    // expected faces could no longer be built.
    const Kind firstKind = test.state().board.at(c.first);
    const Kind secondKind = test.state().board.at(c.second);

    test.click(c.first);
    EXPECT_TRUE(test.state().tileSelected);
    EXPECT_EQ(test.state().selectedIndex, CellToIndex(c.first));
    EXPECT_EQ(test.window.face(CellToIndex(c.first)), Face::Highlighted(firstKind));
    // 8 rows of 18 tiles make 144. The first click alone already refreshes the caption.
    EXPECT_EQ(test.window.windowCaption(), "Tessarin     还剩余144张牌!");
    EXPECT_TRUE(test.window.isGameTimerRunning(Timer::Timer1));

    // The first click started Timer1 too; without clearing, the check for the second start would
    // pass on the old record.
    test.window.clearRecords();
    test.click(c.second);
    EXPECT_EQ(test.window.windowCaption(),
              c.removed ? "Tessarin     还剩余142张牌!" : "Tessarin     还剩余144张牌!");
    EXPECT_TRUE(Called(test.window, "startGameTimer Timer1"));
    if (c.removed) {
        EXPECT_FALSE(test.state().tileSelected);
        // Index 0 belongs to no tile, since tiles count from 1. It is also the index of the
        // template view, so tileSelected is what tells the two situations apart.
        EXPECT_EQ(test.state().selectedIndex, 0);
        EXPECT_EQ(test.state().tilesLeft, 142);
        EXPECT_EQ(test.state().board.at(c.first), kEmpty);
        EXPECT_EQ(test.state().board.at(c.second), kEmpty);
        EXPECT_FALSE(test.window.isShown(View::Tile(CellToIndex(c.first))));
        EXPECT_FALSE(test.window.isShown(View::Tile(CellToIndex(c.second))));
        EXPECT_EQ(test.window.pathsShown().size(), 1U);
    } else {
        EXPECT_TRUE(test.state().tileSelected);
        EXPECT_EQ(test.state().selectedIndex, CellToIndex(c.second));
        // The selection is stored twice, as an index and as row and column, and the two must name
        // the same cell.
        EXPECT_EQ((Cell{test.state().selectedRow, test.state().selectedCol}), c.second);
        EXPECT_EQ(test.window.face(CellToIndex(c.second)), Face::Highlighted(secondKind));
        // For the same tile clicked twice, this face is the highlighted one just checked, so
        // expecting it to be normal would contradict that.
        if (c.first != c.second) {
            EXPECT_EQ(test.window.face(CellToIndex(c.first)), Face::Normal(firstKind));
        }
        EXPECT_EQ(test.state().tilesLeft, 144);
        EXPECT_TRUE(test.window.pathsShown().empty());
    }
    EXPECT_TRUE(InvariantsHold(test));
}

// Covers both outcomes and three different reasons for not removing: the tile itself, another
// kind, and an equal kind that cannot be reached.
INSTANTIATE_TEST_SUITE_P(Table, TwoClicks,
                         ::testing::Values(ClickCase{"SameKindJoined", {1, 1}, {3, 1}, true},
                                           ClickCase{"SameTileAgain", {3, 5}, {3, 5}, false},
                                           ClickCase{"OtherKind", {3, 5}, {3, 6}, false},
                                           ClickCase{"SameKindWithoutPath", {3, 5}, {5, 5}, false}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             // The names become part of the test names, so they must be unique and
                             // hold only letters, digits and underscores.
                             return info.param.name;
                         });

// The fuzzer turns the window's records off; every request must still take effect.
TEST(TileClick, APairIsTakenAsWellWithTheWindowsRecordsOff) {
    TestGame test;
    // The pair of kind 5 stays behind so that the board isn't emptied, which would end the level
    // and bring up a message.
    StartOn(test, BoardWith({{{1, 1}, 3}, {{1, 2}, 3}, {{4, 4}, 5}, {{4, 6}, 5}}));
    test.window.setRecording(false);
    test.click({1, 1});
    test.click({1, 2});
    // With no calls to look at, the effect is read from the fake's view state and caption instead.
    EXPECT_TRUE(test.window.calls().empty());
    EXPECT_FALSE(test.window.isShown(View::Tile(CellToIndex({1, 1}))));
    EXPECT_FALSE(test.window.isShown(View::Tile(CellToIndex({1, 2}))));
    EXPECT_EQ(test.window.windowCaption(), TilesLeftWindowCaption(2));
    EXPECT_TRUE(InvariantsHold(test));
}

TEST(TileClick, OnAHiddenViewChangesNothing) {
    TestGame test;
    StartOn(test, BoardWith({{{1, 1}, 3}, {{1, 5}, 3}}));
    // Makes a selection first, so the test can also notice a stray click that moves or drops it.
    test.click({1, 1});
    test.window.clearRecords();
    // A copy, not a reference: state() gives access to the live state, which would compare equal
    // to itself whatever the click did.
    const GameState before = test.state();
    // Cell (4,4) is empty on this board and its view hidden. Not even the Timer1 start that
    // follows an ordinary tile click may be recorded.
    test.click({4, 4});
    EXPECT_TRUE(test.window.calls().empty());
    EXPECT_EQ(test.state().board, before.board);
    EXPECT_TRUE(test.state().tileSelected);
    EXPECT_EQ(test.state().selectedIndex, before.selectedIndex);
}

TEST(TileClick, TheTemplateViewIsSelectedLikeAnEmptyRingCellAndNeverMatches) {
    TestGame test;
    StartOn(test, BoardWith({{{1, 1}, 3}, {{1, 5}, 3}}));
    // The template has index 0 and no cell on the playing board, so its handler is called
    // directly.
    test.game.Image2_Click(0);
    EXPECT_TRUE(test.state().tileSelected);
    EXPECT_EQ(test.state().selectedIndex, 0);
    // The cell fits an index of (row - 1) * 18 + col: (0,18) gives -18 + 18 = 0, just as (1,1)
    // gives the 1 expected below.
    EXPECT_EQ((Cell{test.state().selectedRow, test.state().selectedCol}), (Cell{0, 18}));
    // There is no kind to highlight in an empty cell, so the view stays blank although it is
    // selected.
    EXPECT_EQ(test.window.face(0), Face::Blank());
    EXPECT_EQ(test.window.windowCaption(), "Tessarin     还剩余2张牌!");

    // Kind 3 meets an empty selection: no match, so the selection simply moves to index 1.
    test.click({1, 1});
    EXPECT_EQ(test.state().selectedIndex, 1);
    EXPECT_EQ(test.window.face(0), Face::Blank());
    test.game.Image2_Click(0);
    EXPECT_EQ(test.state().selectedIndex, 0);
    // Moving the selection back to the template must restore the normal face of the tile that
    // loses it.
    EXPECT_EQ(test.window.face(1), Face::Normal(3));
    EXPECT_EQ(test.state().tilesLeft, 2);
    EXPECT_TRUE(InvariantsHold(test));
}

// The score is the number of steps from one tile to the other, so neighbours score 1.
struct ScoreCase {
    const char* name;
    Board board;
    Cell first;
    Cell second;
    std::int32_t score;
};

void PrintTo(const ScoreCase& c, std::ostream* out) {
    *out << c.name;
}

class MatchScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(MatchScore, IsTheLengthOfThePath) {
    const ScoreCase& c = GetParam();
    TestGame test;
    StartOn(test, c.board);
    test.click(c.first);
    test.click(c.second);
    EXPECT_EQ(test.state().score, c.score);
    // The newest score goes into recent3. As this is the first match of the game, it equals the
    // total, and the label shows the same number twice.
    EXPECT_EQ(test.state().recent3, c.score);
    EXPECT_EQ(
        test.window.caption(Control::Label3),
        "目前总分:" + std::to_string(c.score) + "    最近三次连通总分:" + std::to_string(c.score));
}

Board RingOnlyPair() {
    // The ordered board with kind 1 in both top corners: only row 0 joins them.
    Board board = Board::Ordered();
    // Kind 1 is already at (1,1) on the ordered board, so changing this one corner completes the
    // pair.
    board.set(1, 18, 1);
    return board;
}

// Steps are counted along the line: columns 3 to 9 give 6, and the ring gives 1 up, 17 across and
// 1 down, which is 19. The first row clicks the right tile first, so a score must not depend on
// direction.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchScore,
    ::testing::Values(
        ScoreCase{"SideBySide", BoardWith({{{4, 4}, 7}, {{4, 5}, 7}}), {4, 5}, {4, 4}, 1},
        ScoreCase{"OneAboveTheOther", BoardWith({{{4, 4}, 7}, {{5, 4}, 7}}), {4, 4}, {5, 4}, 1},
        ScoreCase{
            "StraightAcrossEmptyCells", BoardWith({{{2, 3}, 7}, {{2, 9}, 7}}), {2, 3}, {2, 9}, 6},
        ScoreCase{"AlongTheRing", RingOnlyPair(), {1, 1}, {1, 18}, 19}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return info.param.name; });

// recentTotal is the sum after the match, and hints and reshuffles are what is left after any
// bonus.
struct BonusCase {
    std::int32_t recentTotal;
    const char* message;  // nullptr: none
    std::int32_t hints;
    std::int32_t reshuffles;
};

void PrintTo(const BonusCase& c, std::ostream* os) {
    *os << "last-three total " << c.recentTotal;
}

class LastThreeBonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(LastThreeBonus, FollowsTheTotalOfTheLastThreeScores) {
    const BonusCase& c = GetParam();
    TestGame test;
    // The pair of kind 8 keeps the board from being emptied, as the level-end message would spoil
    // the check for no message.
    StartOn(test, BoardWith({{{4, 4}, 7}, {{4, 5}, 7}, {{6, 6}, 8}, {{6, 8}, 8}}));
    // The oldest score drops out; the match adds 1.
    test.state().recent1 = 50;
    test.state().recent2 = 20;
    // For a total of 37 this stores 16. The match shifts the scores to 20, 16 and 1, which add up
    // to 37, and the 50 is gone.
    test.state().recent3 = c.recentTotal - 21;
    test.click({4, 4});
    test.click({4, 5});
    EXPECT_EQ(test.state().recent1 + test.state().recent2 + test.state().recent3, c.recentTotal);
    if (c.message == nullptr) {
        EXPECT_TRUE(test.window.messages().empty());
    } else {
        EXPECT_EQ(test.window.messages(), (std::vector<Message>{{c.message, kTitle}}));
    }
    EXPECT_EQ(test.state().hintsLeft, c.hints);
    EXPECT_EQ(test.state().reshufflesLeft, c.reshuffles);
    EXPECT_EQ(test.window.caption(Control::Label2), std::to_string(c.hints) + "次提示,F1键");
    EXPECT_EQ(test.window.caption(Control::Label4), std::to_string(c.reshuffles) + "次重排,F2键");
}

// The rows sit on the limits: 36 earns nothing, 37 and 38 a hint, 39 and above a reshuffle but no
// hint as well. The first row also shows the starting stock of 5 hints and 2 reshuffles.
INSTANTIATE_TEST_SUITE_P(Table, LastThreeBonus,
                         ::testing::Values(BonusCase{36, nullptr, 5, 2},
                                           BonusCase{37, "奖励一次提示机会", 6, 2},
                                           BonusCase{38, "奖励一次提示机会", 6, 2},
                                           BonusCase{39, "奖励一次重新排牌机会", 5, 3},
                                           BonusCase{52, "奖励一次重新排牌机会", 5, 3}),
                         [](const ::testing::TestParamInfo<BonusCase>& info) {
                             return "Total" + std::to_string(info.param.recentTotal);
                         });

TEST(LastThreeBonus, ARunOfThirteensEarnsAReshuffleFromTheThirdOn) {
    TestGame test;
    // This pair is never clicked; it keeps the fourth match from finishing the board.
    Board board = BoardWith({{{8, 1}, 9}, {{8, 3}, 9}});
    for (std::int32_t row = 1; row <= 4; ++row) {
        board.set(row, 1, row);
        // Each row holds its own kind at columns 1 and 14 with empty cells between, so each match
        // scores 14 - 1 = 13.
        board.set(row, 14, row);
    }
    StartOn(test, board);
    // Only these two need a known value, since the first match pushes recent1 out.
    test.state().recent2 = 0;
    test.state().recent3 = 0;
    for (std::int32_t row = 1; row <= 4; ++row) {
        test.click({row, 1});
        test.click({row, 14});
        EXPECT_EQ(test.state().recent3, 13);
    }
    // The sums run 13, 26, 39, 39, so the third and the fourth match each earn a reshuffle: 2 + 2
    // = 4 in the end.
    const std::vector<Message> bonus(2, Message{"奖励一次重新排牌机会", kTitle});
    EXPECT_EQ(test.window.messages(), bonus);
    EXPECT_EQ(test.state().reshufflesLeft, 4);
    EXPECT_EQ(test.state().score, 52);
}

TEST(LastThreeScores, OutliveANewGame) {
    TestGame test;
    StartOn(test, BoardWith({{{4, 4}, 7}, {{4, 5}, 7}}));
    test.state().recent3 = 30;
    test.click({4, 4});
    test.click({4, 5});
    test.game.hard1_Click();
    // The match moved the 30 from recent3 to recent2 and put its own 1 in recent3. A new game
    // clears the score but leaves both of these alone.
    EXPECT_EQ(test.state().recent2, 30);
    EXPECT_EQ(test.state().recent3, 1);
    EXPECT_EQ(test.state().score, 0);
}

// The last pair of a board, taken some time after the deal.
struct LevelEndCase {
    std::int32_t level;
    // Time from the start of the game to the first click.
    FakeWindow::Millis played;
    bool inTime;
    std::string message;
    std::int32_t levelAfter;
};

void PrintTo(const LevelEndCase& c, std::ostream* out) {
    *out << "level " << c.level << " after " << c.played / 1000 << " s";
}

class LastPair : public ::testing::TestWithParam<LevelEndCase> {};

TEST_P(LastPair, EndsTheBoardInTimeOrTooLate) {
    const LevelEndCase& c = GetParam();
    TestGame test;
    test.game.hard1_Click();
    test.setBoard(BoardWith({{{2, 2}, 9}, {{2, 3}, 9}}));
    test.window.runFor(c.played);
    // Drops messages as well as calls, so the comparison below sees only what the last pair brings
    // up.
    test.window.clearRecords();
    // Written directly, so a row can end level 7 without playing the six before it.
    test.state().level = c.level;
    // Starting from zero makes a refill visible: finishing in time leaves it at 0 here, finishing
    // too late puts it back to 2.
    test.state().reshufflesLeft = 0;
    test.click({2, 2});
    test.click({2, 3});

    EXPECT_EQ(test.window.messages(), (std::vector<Message>{{c.message, kTitle}}));
    EXPECT_EQ(test.state().level, c.levelAfter);
    EXPECT_EQ(test.window.windowCaption(), "Tessarin     还剩余0张牌!");
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer4));
    EXPECT_EQ(test.game.countdown().barWidth, kBarStartWidth);
    // Timer5 brings the next level, so it may run only when this one was passed. The countdown is
    // stopped and its bar reset in both cases.
    EXPECT_EQ(test.window.isGameTimerRunning(Timer::Timer5), c.inTime);
    EXPECT_EQ(test.state().reshufflesLeft, c.inTime ? 0 : 2);
    EXPECT_LT(PositionOf(test.window, "startGameTimer Timer1"),
              PositionOf(test.window, "showMessage " + c.message))
        << "the stuck-board check is started before the message";
}

// The limit lies between 451 s, which still passes as 0:07:31, and 452 s, which fails as 0:07:32.
// A failed level keeps its number.
INSTANTIATE_TEST_SUITE_P(
    Table, LastPair,
    ::testing::Values(LevelEndCase{1, 151'000, true, "用时0:02:31，准备进入第2关！", 2},
                      LevelEndCase{7, 151'000, true, "用时0:02:31，准备进入第8关！", 8},
                      LevelEndCase{1, 451'000, true, "用时0:07:31，准备进入第2关！", 2},
                      LevelEndCase{3, 452'000, false, "用时0:07:32，你没有通关！", 3}));

TEST(LastPair, OfABoardPlayedAcrossMidnightReportsTheTimeItTook) {
    // The clock starts one minute before midnight, so after 151 s it reads 00:01:31. Subtracting
    // the two times of day directly would give a negative duration.
    TestGame test(1, TimeOfDay(23, 59, 0));
    test.game.hard1_Click();
    test.window.runFor(151'000);
    test.setBoard(BoardWith({{{2, 2}, 9}, {{2, 3}, 9}}));
    test.click({2, 2});
    test.click({2, 3});
    // ASSERT stops the test here, because the next line indexes the first message and must not run
    // on an empty list.
    ASSERT_EQ(test.window.messages().size(), 1U);
    EXPECT_EQ(test.window.messages()[0].text, "用时0:02:31，准备进入第2关！");
}

TEST(LastPair, LeadsToTheNextLevelHalfASecondAfterTheMessage) {
    TestGame test;
    test.game.hard1_Click();
    test.setBoard(BoardWith({{{2, 2}, 9}, {{2, 3}, 9}}));
    test.click({2, 2});
    test.click({2, 3});
    // 499 ms and then 1 ms more pin the delay to exactly 500 ms: nothing is dealt before the last
    // of them.
    test.window.runFor(499);
    EXPECT_EQ(test.state().tilesLeft, 0);
    test.window.runFor(1);
    EXPECT_EQ(test.state().tilesLeft, 144);
    // The second level is the one whose tiles slide up.
    EXPECT_TRUE(test.state().slideUp);
    // Timer5 must stop once it has dealt, while the countdown starts again for the new board.
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer5));
    EXPECT_TRUE(test.window.isGameTimerRunning(Timer::Timer4));
    EXPECT_TRUE(InvariantsHold(test));
}

TEST(LastPair, AClickOnTheBlankTemplateOfAnEmptyBoardDoesNotEndTheBoardAgain) {
    TestGame test;
    test.game.hard1_Click();
    test.setBoard(BoardWith({{{2, 2}, 9}, {{2, 3}, 9}}));
    test.state().reshufflesLeft = 0;
    test.click({2, 2});
    test.click({2, 3});
    test.window.clearRecords();
    test.game.Image2_Click(0);
    // The second click finds the template already selected with no tiles left, the state closest
    // to another finished pair.
    test.game.Image2_Click(0);
    EXPECT_TRUE(test.window.messages().empty());
    // The real last pair took the level from 1 to 2; ending the board again would show up as 3
    // here.
    EXPECT_EQ(test.state().level, 2);
    EXPECT_EQ(test.state().reshufflesLeft, 0);
}

TEST(SlideLevel, TheFirstViewShowsTheTileThatSlidIntoItNormally) {
    // Both click orders are needed because only the first tile is highlighted, and its view is
    // then reused by a different tile: 7 slides into column 1 and 8 into column 2.
    for (const bool rightFirst : {false, true}) {
        SCOPED_TRACE(rightFirst);
        TestGame test;
        test.game.hard4_Click();
        test.setBoard(BoardWith(
            {{{2, 1}, 5}, {{2, 2}, 5}, {{2, 3}, 7}, {{2, 4}, 8}, {{5, 3}, 7}, {{5, 4}, 8}}));
        const Cell first = rightFirst ? Cell{2, 2} : Cell{2, 1};
        const Cell second = rightFirst ? Cell{2, 1} : Cell{2, 2};
        test.click(first);
        test.click(second);
        EXPECT_EQ(test.state().board.at(2, 1), 7);
        EXPECT_EQ(test.state().board.at(2, 2), 8);
        // The highlight belonged to the removed tile and must not stay on the view for the tile
        // that arrives.
        EXPECT_EQ(test.window.face(CellToIndex(first)), Face::Normal(test.state().board.at(first)));
        EXPECT_FALSE(test.window.isShown(View::Tile(CellToIndex(2, 3))));
        EXPECT_TRUE(InvariantsHold(test));
    }
}

constexpr FakeWindow::Millis kCounterStepMs = 50;

// The line goes at the third step of the counter after the one it was shown in, so it stays up
// for 150 ms less the phase of the clock within its step, and a single wake-up times it.
TEST(Pause, LastsUntilTheThirdCounterStepWhateverThePhaseOfTheClock) {
    // The phases take in a step boundary and the last millisecond before one: at 0 the line stays
    // 150 ms, at 49 only 101.
    for (const FakeWindow::Millis phase : {0, 1, 25, 49}) {
        SCOPED_TRACE(phase);
        TestGame test;
        test.window.runFor(10 * kCounterStepMs + phase);
        StartOn(test, BoardWith({{{4, 4}, 7}, {{4, 5}, 7}}));
        test.click({4, 4});
        const FakeWindow::Millis shownAt = test.window.now();
        test.click({4, 5});
        EXPECT_EQ(test.window.now() - shownAt, 3 * kCounterStepMs - phase);
        // Ten steps passed before the game and three in the pause. Starting a game doesn't reset
        // the counter.
        EXPECT_EQ(test.state().ticks, 13);
        EXPECT_EQ(std::count_if(test.window.calls().begin(), test.window.calls().end(),
                                [](const std::string& call) {
                                    return call.starts_with("startGameTimerOnce Timer3");
                                }),
                  1);
        EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer3));
        EXPECT_EQ(test.state().tilesLeft, 0);
    }
}

// Reached by waiting, as a player would: the counter wraps after 999999 steps, and a pause that
// sees it wrap ends at once.
TEST(Pause, TheCounterWrapsFrom999999To1AfterThatManySteps) {
    struct Case {
        std::int64_t stepsWaited;
        FakeWindow::Millis phase;
        std::int32_t ticksAfter;
        FakeWindow::Millis lineShownMs;
    };
    // From 999997 the next steps are 999998, 999999 and 1, so the wrap falls on the third and the
    // line lasts 150 - 20 = 130 ms. From 999998 it is the second step, 80 ms, and from 999999 the
    // first, 30 ms. After 1000000 steps the counter is already at 1 and runs to 4 as usual.
    for (const Case& c :
         {Case{999996, 0, 999999, 150}, Case{999997, 20, 1, 130}, Case{999998, 20, 1, 80},
          Case{999999, 20, 1, 30}, Case{1000000, 0, 4, 150}}) {
        SCOPED_TRACE(c.stepsWaited);
        TestGame test;
        test.window.runFor(c.stepsWaited * kCounterStepMs + c.phase);
        // The board is set without starting a game, so no countdown runs during the wait of nearly
        // 50,000 seconds.
        test.setBoard(BoardWith({{{4, 4}, 7}, {{4, 5}, 7}}));
        test.click({4, 4});
        const FakeWindow::Millis shownAt = test.window.now();
        bool linesShownDuringPause = false;
        // The event runs inside the second click, the only time the line can be seen, because it
        // is gone when click returns. The flag starts false, so an event that never ran fails too.
        test.window.queueEvent([&] { linesShownDuringPause = test.window.pathLinesShown(); });
        test.click({4, 5});
        EXPECT_TRUE(linesShownDuringPause);
        EXPECT_EQ(test.state().ticks, c.ticksAfter);
        EXPECT_EQ(test.window.now() - shownAt, c.lineShownMs);
        EXPECT_EQ(test.state().tilesLeft, 0);
    }
}

// The countdown runs out 20 ms into the pause and its message stays open for a second; the
// pause's step passes meanwhile, so the line goes as soon as the box is closed.
TEST(Pause, EndsAsSoonAsAnotherTimersMessageBoxIsClosed) {
    TestGame test;
    StartOn(test, BoardWith({{{4, 4}, 7}, {{4, 5}, 7}, {{6, 6}, 8}, {{6, 9}, 8}}));
    // StartOn chooses no difficulty, so this relies on a new game running at dif2.
    const FakeWindow::Millis kTimeUpAt = CountdownRunsOutAfter(MenuItem::dif2);
    test.window.runFor(kTimeUpAt - 20);
    test.window.keepMessagesOpenFor(1'000);
    test.click({4, 4});
    test.click({4, 5});
    EXPECT_EQ(test.window.messages(),
              (std::vector<Message>{{std::string(kTimeUpMessage), kTitle}}));
    EXPECT_LT(PositionOf(test.window, "showMessage " + std::string(kTimeUpMessage)),
              PositionOf(test.window, "HidePathLines"));
    // No further step is waited for after the box closes; otherwise the clock would be past this.
    EXPECT_EQ(test.window.now(), kTimeUpAt + 1'000);
    // Running out of time doesn't cancel the pending match: its pair is still removed, leaving 4 -
    // 2 tiles.
    EXPECT_EQ(test.state().tilesLeft, 2);
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer3));
}

TEST(Pause, TileClicksDuringItAreIgnored) {
    TestGame test;
    // All four tiles are of one kind, so clicks let through during the pause could take the second
    // pair or mix it with the first.
    StartOn(test, BoardWith({{{1, 1}, 4}, {{1, 3}, 4}, {{5, 5}, 4}, {{5, 9}, 4}}));
    test.click({1, 1});
    bool pendingAtTheClick = false;
    test.window.queueEvent([&] {
        pendingAtTheClick = test.game.matchPending();
        test.click({5, 5});
        test.click({5, 9});
    });
    test.click({1, 3});
    EXPECT_TRUE(pendingAtTheClick);
    EXPECT_FALSE(test.game.matchPending());
    // Two steps from column 1 to column 3. The other pair would have added 4 more.
    EXPECT_EQ(test.state().score, 2);
    EXPECT_EQ(test.state().tilesLeft, 2);
    EXPECT_EQ(test.state().board.at(5, 5), 4);
    EXPECT_EQ(test.state().board.at(5, 9), 4);
    EXPECT_FALSE(test.state().tileSelected);
    EXPECT_EQ(test.window.pathsShown().size(), 1U);
    EXPECT_TRUE(InvariantsHold(test));
}

struct AbandonCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing; they get the
    // game as an argument.
    void (*duringPause)(TestGame&);
};

void PrintTo(const AbandonCase& c, std::ostream* out) {
    *out << c.name;
}

class PendingMatch : public ::testing::TestWithParam<AbandonCase> {};

// A scramble that moves nothing (every tile draws an empty cell) or a deal that lays out the
// ordered board unshuffled leaves kind 1 in both cells of the pending pair; the pair is still
// not removed, for it now lies on another board.
TEST_P(PendingMatch, IsAbandonedWhenTheBoardIsScrambledOrDealtDuringThePause) {
    TestGame test;
    StartOn(test, BoardWith({{{1, 1}, 1}, {{3, 1}, 1}, {{6, 6}, 2}, {{6, 9}, 2}}));
    test.random.alwaysDraw(Cell{8, 18});
    test.click({1, 1});
    // The first click set the caption and started Timer1; both records must go, since the test
    // expects neither after the second click.
    test.window.clearRecords();
    test.window.queueEvent([&] { GetParam().duringPause(test); });
    test.click({3, 1});

    EXPECT_EQ(test.state().board.at(1, 1), 1);
    EXPECT_EQ(test.state().board.at(3, 1), 1);
    EXPECT_EQ(test.state().score, 0);
    // The abandoned click leaves the first tile selected, as if the second had not happened.
    EXPECT_TRUE(test.state().tileSelected);
    EXPECT_EQ(test.state().selectedIndex, CellToIndex(1, 1));
    EXPECT_FALSE(test.window.pathLinesShown());
    // A second click that runs to its end updates the caption and starts Timer1, so the absence of
    // both shows that it broke off after the pause.
    EXPECT_FALSE(CalledStartingWith(test.window, "setWindowCaption"));
    EXPECT_FALSE(Called(test.window, "startGameTimer Timer1"));
    EXPECT_TRUE(InvariantsHold(test));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PendingMatch,
    ::testing::Values(AbandonCase{"ReshuffleCommand", [](TestGame& t) { t.game.hint11_Click(); }},
                      AbandonCase{"RepeatReshuffle",
                                  [](TestGame& t) {
                                      t.window.startGameTimer(Timer::Timer2);
                                      // Fired by hand, so the reshuffle falls inside the pause
                                      // whatever interval the timer has.
                                      t.window.fire(Timer::Timer2);
                                  }},
                      AbandonCase{"NewGame",
                                  [](TestGame& t) {
                                      // Lifts the fixed draw set at the start of the test, so that
                                      // the queued cells are used.
                                      t.random.alwaysDraw(std::nullopt);
                                      for (ViewIndex n = 1; n <= kTileCount; ++n) {
                                          // Queues each tile's own cell in index order, which
                                          // makes the deal put every tile where it already
                                          // belongs.
                                          t.random.queueCell(IndexToCell(n));
                                      }
                                      t.game.hard1_Click();
                                      // Confirms the setup: only on the ordered board do both
                                      // cells of the pending pair hold kind 1 again.
                                      EXPECT_EQ(t.state().board, Board::Ordered());
                                  }}),
    [](const ::testing::TestParamInfo<AbandonCase>& info) { return info.param.name; });

TEST(PendingMatch, SurvivesAStuckBoardCheckThatOnlyCounts) {
    TestGame test;
    StartOn(test, BoardWith({{{1, 1}, 1}, {{3, 1}, 1}, {{6, 6}, 2}, {{6, 9}, 2}}));
    test.click({1, 1});
    test.window.clearRecords();
    test.click({3, 1});  // at once: the check started by the first click falls into the pause
    const auto shown = PositionOf(test.window, "ShowPathLines");
    // Both pairs are still counted, because the pending one stays on the board until the pause
    // ends.
    const auto counted = PositionOf(test.window, "setCaption Label1 还有2个连通!");
    const auto hidden = PositionOf(test.window, "HidePathLines");
    // Shown, counted, hidden: this order proves that the check really ran during the pause.
    EXPECT_LT(shown, counted);
    EXPECT_LT(counted, hidden);
    EXPECT_EQ(test.state().tilesLeft, 2);
    EXPECT_EQ(test.state().score, 2);
}

}  // namespace
}  // namespace tessarin
