/*
 * Checks hint_Click, which highlights the first joinable pair in reading order and takes one hint
 * for it. The tests put a known board in place with setBoard, call the command and read faces,
 * caption and counter. The counter starts at 10 and a deal sets it to 5, so the expected values
 * depend on whether hard1_Click ran first.
 */
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace tessarin {
namespace {

ViewIndex View1(Cell cell) {
    return CellToIndex(cell);
}

TEST(Hint, PointsOutTheFirstJoinablePairInReadingOrder) {
    // Kind 1 at (2,2) is the first tile with a partner; of its partners (3,3) comes first.
    TestGame test;
    test.game.hard1_Click();
    test.setBoard(
        BoardWith({{{2, 2}, 1}, {{5, 5}, 1}, {{3, 3}, 1}, {{7, 7}, 1}, {{4, 1}, 2}, {{4, 9}, 2}}));
    test.game.hint_Click();
    EXPECT_EQ(test.window.face(View1({2, 2})), Face::Highlighted(1));
    EXPECT_EQ(test.window.face(View1({3, 3})), Face::Highlighted(1));
    EXPECT_EQ(test.window.face(View1({5, 5})), Face::Normal(1));
    EXPECT_EQ(test.state().hintsLeft, 4);
    EXPECT_EQ(test.window.caption(Control::Label2), "还有4次提示,F1键");
    EXPECT_FALSE(test.state().tileSelected);

    // The first hint left the board as it was, so the search ends at the same pair while the
    // counter falls from 4 to 3.
    test.game.hint_Click();
    EXPECT_EQ(test.window.face(View1({2, 2})), Face::Highlighted(1));
    EXPECT_EQ(test.window.face(View1({3, 3})), Face::Highlighted(1));
    EXPECT_EQ(test.state().hintsLeft, 3) << "the same pair again, for another hint";
}

TEST(Hint, FindsTheOnlyPairAtTheEndOfTheBoard) {
    TestGame test;
    Board board = FullBoardWithoutPairs();
    // Giving the last cell the kind of its left neighbour makes these two the only pair, so the
    // search has to get through the whole board to reach it.
    board.set(8, 18, board.at(8, 17));
    ASSERT_EQ(JoinablePairs(board).size(), 1U);
    test.setBoard(board);
    test.game.hint_Click();
    EXPECT_TRUE(test.window.face(View1({8, 17})).highlighted);
    EXPECT_TRUE(test.window.face(View1({8, 18})).highlighted);
    EXPECT_EQ(test.state().hintsLeft, 9);
}

TEST(Hint, DoesNothingWithoutHintsOrWithoutAPair) {
    struct Case {
        const char* name;
        std::int32_t hints;
        Board board;
    };
    for (const Case& c : {Case{"no hints", 0, BoardWith({{{1, 1}, 1}, {{1, 2}, 1}})},
                          Case{"no pair", 5, FullBoardWithoutPairs()}}) {
        SCOPED_TRACE(c.name);
        TestGame test;
        test.setBoard(c.board);
        test.state().hintsLeft = c.hints;
        test.game.hint_Click();
        // setBoard leaves no recorded calls, so an empty list means the command changed neither
        // faces nor caption.
        EXPECT_TRUE(test.window.calls().empty());
        EXPECT_EQ(test.state().hintsLeft, c.hints);
    }
}

TEST(Hint, AHintedTileKeepsItsMarkWhenAnotherTileIsClicked) {
    TestGame test;
    test.game.hard1_Click();
    test.setBoard(BoardWith({{{1, 1}, 1}, {{1, 5}, 1}, {{6, 6}, 2}, {{6, 8}, 3}}));
    test.game.hint_Click();
    // The second click takes a tile of another kind, so (6,6) loses its mark as the former
    // selection. The marks in row 1 came from the hint and must not go with it.
    test.click({6, 6});
    test.click({6, 8});
    EXPECT_EQ(test.window.face(View1({1, 1})), Face::Highlighted(1));
    EXPECT_EQ(test.window.face(View1({1, 5})), Face::Highlighted(1));
    EXPECT_EQ(test.window.face(View1({6, 6})), Face::Normal(2));
}

}  // namespace
}  // namespace tessarin
