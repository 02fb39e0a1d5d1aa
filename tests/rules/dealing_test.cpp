/*
 * Exercises the deal and the ways to reach one: window creation, the start command, the six level
 * starters and Timer5, which deals the next level. A deal exchanges the cells of the ordered board
 * with drawn partners, shows the tiles, resets the hints and the bar and starts Timer4. The tests
 * set GameState fields or a small board by hand, trigger a handler, then compare state, captions,
 * faces and timers in the fake window, whose time advances through runFor.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rules/countdown.h"
#include "rules/texts.h"
#include "tests/support/test_game.h"

namespace tessarin {
namespace {

const std::string kTitle(kMessageTitle);

TEST(WindowCreation, SetsTheMenuStatesInOrderAndStartsNoTimer) {
    // The game and its parts are built by hand here, so the recorded calls are those of creating
    // the game and of Form_Load alone.
    FakeWindow window;
    ScriptedRandom random;
    FakeClock clock(window, 0);
    Game game(window, random, clock);
    game.Form_Load();
    EXPECT_EQ(window.calls(),
              (std::vector<std::string>{"disable hint", "disable hint11", "check dif2",
                                        "uncheck dif1", "uncheck dif3"}));
    EXPECT_EQ(game.state().board, Board::Ordered());
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        EXPECT_FALSE(window.isShown(View::Tile(n)));
    }
}

// Leaves two touching tiles of one kind and clicks them, so the board becomes empty through a real
// match. If the match failed, the waiting cases would be looking at a board still in play, hence
// the check for zero tiles.
void ClearLastPair(TestGame& test) {
    test.setBoard(BoardWith({{{2, 2}, 9}, {{2, 3}, 9}}));
    ASSERT_TRUE(ClickPair(test, {{2, 2}, {2, 3}}));
    ASSERT_EQ(test.state().tilesLeft, 0);
}

// While the player only looks at the window, nothing is due: before the first deal, after a
// board cleared too late and after the last level.
TEST(Waiting, NoTimerRunsBeforeTheFirstDealOrOnceTheGameHasEnded) {
    struct Case {
        const char* name;
        void (*reach)(TestGame&);
    };
    for (const Case& c : {
             Case{"before the first deal", [](TestGame&) {}},
             Case{"board cleared too late",
                  [](TestGame& t) {
                      t.game.hard1_Click();
                      // At the medium speed time is up after 452 ticks, a little over seven and a
                      // half minutes, so ten minutes put the clear well past it.
                      t.window.runFor(600'000);
                      ClearLastPair(t);
                  }},
             Case{"seventh board cleared",
                  [](TestGame& t) {
                      t.game.hard7_Click();
                      // hard7_Click does not set the level, so it is put to 7 by hand for this
                      // clear to count as the last one.
                      t.state().level = 7;
                      ClearLastPair(t);
                  }},
         }) {
        SCOPED_TRACE(c.name);
        TestGame test;
        c.reach(test);
        // Timers set off by the clear get a second to tick and stop themselves before the check.
        test.window.runFor(1'000);
        EXPECT_FALSE(test.window.anyTimerRunning());
    }
}

TEST(Deal, LaysOutEveryKindFourTimesAndShowsEveryTile) {
    for (const std::uint64_t seed : {1U, 2U, 3U, 77U, 2024U}) {
        SCOPED_TRACE(seed);
        TestGame test(seed);
        test.game.hard1_Click();
        // Kinds run from 1 to 36, so slot 0 stays unused; the range asserts below keep the index
        // inside the array.
        std::array<int, kKindCount + 1> perKind{};
        int inOrderedPlace = 0;
        for (ViewIndex n = 1; n <= kTileCount; ++n) {
            const Kind kind = test.state().board.at(IndexToCell(n));
            ASSERT_GE(kind, 1);
            ASSERT_LE(kind, kKindCount);
            ++perKind[static_cast<std::size_t>(kind)];
            // The comparison adds 1 for a tile whose kind is the one the ordered fill puts there.
            // An even shuffle gives about 144 * 4 / 144 = 4 of these.
            inOrderedPlace += kind == OrderedKind(n);
            EXPECT_TRUE(test.window.isShown(View::Tile(n)));
            EXPECT_EQ(test.window.face(n), Face::Normal(kind));
        }
        for (Kind kind = 1; kind <= kKindCount; ++kind) {
            EXPECT_EQ(perKind[static_cast<std::size_t>(kind)], kTilesPerKind) << "kind " << kind;
        }
        // Independent draws shuffle well; draws repeated within a second would leave most tiles
        // where the ordered fill put them.
        EXPECT_LT(inOrderedPlace, 20);
        EXPECT_EQ(test.state().tilesLeft, kTileCount);
        EXPECT_TRUE(InvariantsHold(test));
    }
}

TEST(Deal, ExchangesEachCellInReadingOrderWithADrawnCellRowFirst) {
    TestGame test;
    // The exchange for cell (1,1) takes (8,18); the other cells draw themselves and so change
    // nothing. That leaves a single visible swap: kind 36 from the last cell goes to view 1 and
    // kind 1 goes to view 144.
    test.random.queueCell({8, 18});
    for (ViewIndex n = 2; n <= kTileCount; ++n) {
        test.random.queueCell(IndexToCell(n));
    }
    test.game.hard1_Click();
    Board expected = Board::Ordered();
    expected.swap({1, 1}, {8, 18});
    EXPECT_EQ(test.state().board, expected);
    // An exchange draws a row and a column, so 144 cells take 288 draws.
    EXPECT_EQ(test.random.draws(), 2 * kTileCount);
    EXPECT_EQ(test.window.face(1), Face::Normal(36));
    EXPECT_EQ(test.window.face(144), Face::Normal(1));
}

TEST(Deal, StartsTheBoardWithItsCaptionsCountdownAndTime) {
    TestGame test(1, TimeOfDay(9, 30, 0));
    // Five seconds pass before the deal, so levelStart must be the time of the deal, 9:30:05, and
    // not the time the window was created.
    test.window.runFor(5'000);
    test.game.hard1_Click();
    EXPECT_TRUE(test.window.isMenuEnabled(MenuItem::hint));
    EXPECT_TRUE(test.window.isMenuEnabled(MenuItem::hint11));
    EXPECT_TRUE(test.window.isGameTimerRunning(Timer::Timer4));
    EXPECT_EQ(test.window.caption(Control::Label3), "目前总分:0");
    EXPECT_EQ(test.window.caption(Control::Label2), "5次提示,F1键");
    EXPECT_EQ(test.window.caption(Control::Label4), "2次重排,F2键");
    // A new GameState holds 10 hints; the deal sets them to 5.
    EXPECT_EQ(test.state().hintsLeft, 5);
    EXPECT_DOUBLE_EQ(test.state().levelStart, TimeOfDay(9, 30, 5));
    // Half a tile below the board: the top of view 113 (row 7) plus two and a half tiles.
    EXPECT_EQ(test.window.top(View::Of(Control::Label3)), 6975);
    EXPECT_EQ(test.window.top(View::Of(Control::Label1)), 6975);
    EXPECT_TRUE(test.window.caption(Control::Label1).empty());
    EXPECT_TRUE(test.window.windowCaption().empty());
}

TEST(Deal, RestartsTheCountdownFromTheResetBarEvenAfterTheTimeRanOut) {
    TestGame test;
    test.game.hard1_Click();
    test.window.runFor(200'000);
    EXPECT_EQ(test.game.countdown().barWidth, 2010);
    test.game.hard1_Click();
    EXPECT_EQ(test.game.countdown().barWidth, kBarStartWidth);
    EXPECT_EQ(test.window.width(View::Of(Control::Image10)), kBarStartWidth);

    // The countdown now runs to its end and stops Timer4, so the next deal has to start the timer
    // again as well as reset the bar.
    test.window.runFor(CountdownRunsOutAfter(MenuItem::dif2));
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer4));
    test.game.hard3_Click();
    EXPECT_TRUE(test.window.isGameTimerRunning(Timer::Timer4));
    test.window.runFor(1'000);
    // One tick after the deal the bar is 10 + 10 wide and its left edge has moved from 4660 to
    // 4650.
    EXPECT_EQ(test.game.countdown().barWidth, 20);
    EXPECT_EQ(test.game.countdown().barLeft, 4650);
}

TEST(StartCommand, InTheMiddleOfALevelBeginsAFreshGame) {
    TestGame test;
    test.game.hard1_Click();
    test.game.hard3_Click();
    // This refers to the game's own state: the values written here are what hard1_Click finds, and
    // the checks afterwards read what it left.
    GameState& state = test.state();
    state.score = 57;
    state.reshufflesLeft = 4;
    state.level = 3;
    state.hintsLeft = 1;
    state.recent1 = 5;
    state.recent2 = 6;
    state.recent3 = 7;
    state.revealClicks = 3;
    test.click({2, 2});
    test.game.hard1_Click();

    EXPECT_EQ(test.window.caption(Control::Label3), "目前总分:0");
    EXPECT_EQ(test.window.caption(Control::Label4), "2次重排,F2键");
    EXPECT_EQ(test.window.caption(Control::Label2), "5次提示,F1键");
    EXPECT_EQ(state.level, 1);
    EXPECT_EQ(state.score, 0);
    EXPECT_FALSE(state.slideDown);
    // 5 + 6 + 7 = 18, so the start command has not cleared these fields, nor revealClicks below.
    EXPECT_EQ(state.recent1 + state.recent2 + state.recent3, 18);
    EXPECT_EQ(state.revealClicks, 3);
    EXPECT_TRUE(state.tileSelected) << "a deal leaves the selection alone";
    EXPECT_EQ(state.selectedIndex, CellToIndex(2, 2));
    EXPECT_TRUE(InvariantsHold(test));
}

// Pairs a starter with the slide flag it must set. Both are member pointers, so one loop body
// serves all six levels.
struct LevelStarter {
    void (Game::*start)();
    bool GameState::*mode;
};

TEST(LevelStarters, DealWithTheirSlideModeAndKeepScoreAndReshuffles) {
    for (const LevelStarter& starter : {
             LevelStarter{&Game::hard2_Click, &GameState::slideUp},
             LevelStarter{&Game::hard3_Click, &GameState::slideDown},
             LevelStarter{&Game::hard4_Click, &GameState::slideLeft},
             LevelStarter{&Game::hard5_Click, &GameState::slideRight},
             LevelStarter{&Game::hard6_Click, &GameState::slideMidRows},
             LevelStarter{&Game::hard7_Click, &GameState::slideMidCols},
         }) {
        TestGame test;
        test.game.hard1_Click();
        // A mode left on beforehand must be cleared by the starter, or two would be set at the
        // end. For hard7_Click it is the mode wanted anyway.
        test.state().slideMidCols = true;
        test.state().score = 40;
        test.state().reshufflesLeft = 1;
        test.state().level = 3;
        (test.game.*starter.start)();
        EXPECT_TRUE(test.state().*starter.mode);
        EXPECT_TRUE(InvariantsHold(test)) << "exactly one slide mode";
        EXPECT_EQ(test.state().score, 40);
        EXPECT_EQ(test.state().level, 3);
        EXPECT_EQ(test.window.caption(Control::Label4), "1次重排,F2键");
        EXPECT_EQ(test.window.caption(Control::Label2), "5次提示,F1键");
        EXPECT_EQ(test.window.caption(Control::Label3), "目前总分:40");
    }
}

TEST(NextLevelTimer, DealsTheLevelReachedAndStops) {
    // Indexed by level - 2: level 2 finds slideUp at 0 and level 7 finds slideMidCols at 5. Level
    // 1 plays without a slide mode and has no entry.
    const std::array<bool GameState::*, 6> modes = {
        &GameState::slideUp,    &GameState::slideDown,    &GameState::slideLeft,
        &GameState::slideRight, &GameState::slideMidRows, &GameState::slideMidCols};
    for (std::int32_t level = 2; level <= 7; ++level) {
        SCOPED_TRACE(level);
        TestGame test;
        test.state().level = level;
        test.window.startGameTimer(Timer::Timer5);
        test.window.runFor(500);
        EXPECT_TRUE(test.state().*modes[static_cast<std::size_t>(level - 2)]);
        EXPECT_EQ(test.state().tilesLeft, kTileCount);
        EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer5));
        EXPECT_TRUE(test.window.messages().empty());
    }
}

TEST(NextLevelTimer, AfterTheSeventhLevelCongratulatesOnceAndDealsNothing) {
    TestGame test;
    // An empty board at level 8 is the state in which clearing the seventh board leaves the game.
    test.setBoard(Board{});
    test.state().level = 8;
    // The box stays open for two seconds while the timers run: Timer5 must not tick into it.
    test.window.keepMessagesOpenFor(2'000);
    test.window.startGameTimer(Timer::Timer5);
    test.window.runFor(500);
    EXPECT_EQ(test.window.messages(), (std::vector<Message>{{"恭喜,您打完了所有关!", kTitle}}));
    EXPECT_EQ(test.state().tilesLeft, 0);
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer5));
    // Had the timer been left running, these five seconds would bring a second message.
    test.window.runFor(5'000);
    EXPECT_EQ(test.window.messages().size(), 1U);
}

TEST(NextLevelTimer, AfterANewGameOnlyStops) {
    TestGame test;
    test.game.hard1_Click();
    const Board board = test.state().board;
    // Drops the calls made by the deal, so the list below holds the start and stop of Timer5
    // alone. After hard1_Click the level is 1, for which the timer has no deal to make.
    test.window.clearRecords();
    test.window.startGameTimer(Timer::Timer5);
    test.window.fire(Timer::Timer5);
    EXPECT_EQ(test.state().board, board);
    EXPECT_EQ(test.window.calls(),
              (std::vector<std::string>{"startGameTimer Timer5", "stopGameTimer Timer5"}));
}

}  // namespace
}  // namespace tessarin
