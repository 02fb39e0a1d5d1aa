/*
 * Checks the path search on small boards whose answers can be followed by hand. ScanPaths is
 * judged by the four scan fields it leaves in the state, FindPath by its return value and by the
 * sentinels it must leave there. The pair searches take a bare board and are judged by the pairs
 * they report and the order of these. The helper functions build the boards, and each case starts
 * from a new one, so no case sees the scan of another.
 */
#include "rules/path_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "tests/path_search/print_cell.h"

namespace tessarin {
namespace {

// A full board whose listed cells are emptied and whose two probe cells hold kind 1.
GameState FullBoardWithPair(Cell a, Cell b, std::initializer_list<Cell> empties = {}) {
    GameState state;
    // The empties go first, so a probe cell that is also listed as empty still ends up with kind
    // 1.
    for (const Cell e : empties) {
        state.board.set(e, kEmpty);
    }
    state.board.set(a, 1);
    state.board.set(b, 1);
    return state;
}

// The last four fields are the expected scan: the shortest path whose middle leg runs along a
// column, then the same for a row, each with its line. A direction without a path expects the two
// sentinels.
struct ScanCase {
    const char* name;
    Cell a;
    Cell b;
    // Refers to cells stored alongside the array of cases and holds none itself, so a copy of a
    // case must not outlive that array.
    std::initializer_list<Cell> empties;
    std::int32_t bestColLen, bestCol, bestRowLen, bestRow;
};

TEST(ScanPaths, ShortestPathOfEachShape) {
    const ScanCase cases[] = {
        {"along the top ring row", {1, 1}, {1, 18}, {}, kNoPathLength, kNoTurningLine, 19, 0},
        {"along the left ring column", {1, 1}, {8, 1}, {}, 9, 0, kNoPathLength, kNoTurningLine},
        {"opposite corners",
         {1, 1},
         {8, 18},
         {},
         kNoPathLength,
         kNoTurningLine,
         kNoPathLength,
         kNoTurningLine},
        {"tie keeps the lowest line", {1, 1}, {2, 2}, {{1, 2}, {2, 1}}, 2, 1, 2, 1},
        {"neighbours side by side", {4, 4}, {4, 5}, {}, kNoPathLength, kNoTurningLine, 1, 4},
        {"neighbours one above the other", {4, 4}, {5, 4}, {}, 1, 4, kNoPathLength, kNoTurningLine},
        {"straight across empty cells",
         {4, 2},
         {4, 6},
         {{4, 3}, {4, 4}, {4, 5}},
         kNoPathLength,
         kNoTurningLine,
         4,
         4},
        {"U through an empty row above",
         {4, 2},
         {4, 6},
         {{3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}},
         kNoPathLength,
         kNoTurningLine,
         6,
         3},
        {"U through the ring row past a tile between them",
         {1, 2},
         {1, 6},
         {{1, 3}, {1, 5}},
         kNoPathLength,
         kNoTurningLine,
         6,
         0},
        {"same cell",
         {5, 5},
         {5, 5},
         {},
         kNoPathLength,
         kNoTurningLine,
         kNoPathLength,
         kNoTurningLine},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = FullBoardWithPair(c.a, c.b, c.empties);
        ScanPaths(state, c.a.row, c.a.col, c.b.row, c.b.col);
        EXPECT_EQ(state.bestColLen, c.bestColLen);
        EXPECT_EQ(state.bestCol, c.bestCol);
        EXPECT_EQ(state.bestRowLen, c.bestRowLen);
        EXPECT_EQ(state.bestRow, c.bestRow);
    }
}

TEST(ScanPaths, ResultDependsOnlyOnTheBoard) {
    GameState state = FullBoardWithPair({1, 1}, {8, 1});
    // A shorter result of an unrelated search, not reset by its user, must not hide the path.
    ScanPaths(state, 4, 4, 5, 4);
    // The scan before this one leaves length 1 on column 4. Had it survived, the 9 steps through
    // ring column 0 would never count as shorter.
    ScanPaths(state, 1, 1, 8, 1);
    EXPECT_EQ(state.bestColLen, 9);
    EXPECT_EQ(state.bestCol, 0);
    EXPECT_EQ(state.bestRowLen, kNoPathLength);
    EXPECT_EQ(state.bestRow, kNoTurningLine);
}

TEST(FindPath, AnswersAndLeavesTheSentinels) {
    struct Case {
        const char* name;
        Cell a;
        Cell b;
        Kind kindB;
        bool expected;
    };
    // The second and fourth cases have equal kinds but no path, the third has the 19-step path but
    // unequal kinds: FindPath needs both.
    const Case cases[] = {
        {"joinable pair", {1, 1}, {1, 18}, 1, true},
        {"same cell", {1, 1}, {1, 1}, 1, false},
        {"different kinds with a clear path", {1, 1}, {1, 18}, 2, false},
        {"unjoinable", {1, 1}, {8, 18}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = FullBoardWithPair(c.a, c.b);
        // Must come after the board is built, which puts kind 1 on both cells.
        state.board.set(c.b, c.kindB);
        EXPECT_EQ(FindPath(state, c.a.row, c.a.col, c.b.row, c.b.col), c.expected);
        // Expected for true answers as well: the path found can't be read from the state after
        // FindPath.
        EXPECT_EQ(state.bestColLen, kNoPathLength);
        EXPECT_EQ(state.bestCol, kNoTurningLine);
        EXPECT_EQ(state.bestRowLen, kNoPathLength);
        EXPECT_EQ(state.bestRow, kNoTurningLine);
    }
}

TEST(FindPath, TwoEmptyCellsWithAClearPathCountAsJoined) {
    GameState state = FullBoardWithPair({1, 1}, {1, 2});
    state.board.set(1, 1, kEmpty);
    state.board.set(1, 2, kEmpty);
    // Empty equals empty in the kind comparison, so a caller that wants two tiles has to check for
    // them itself.
    EXPECT_TRUE(FindPath(state, 1, 1, 1, 2));
}

// A full board on which no pair can be joined: each row holds 18 consecutive kinds, each row
// starting four kinds after the one above, so neighbours always differ and no kind appears
// twice along an edge of the board, where tiles could meet through the ring.
Board FullBoardWithoutPairs() {
    Board board;
    for (std::int32_t row = 1; row <= kPlayRows; ++row) {
        for (std::int32_t col = 1; col <= kPlayCols; ++col) {
            // Row 1 runs from kind 1 to 18, row 2 from 5 to 22. The remainder wraps past the last
            // kind, and the + 1 keeps kinds starting at 1.
            board.set(row, col, (col - 1 + 4 * (row - 1)) % kKindCount + 1);
        }
    }
    return board;
}

Board OnlyPairAtTheBottomRight() {
    Board board = FullBoardWithoutPairs();
    // Gives the last cell the kind of its left neighbour, so a search in reading order has to pass
    // nearly the whole board before it meets the pair.
    board.set(8, 18, board.at(8, 17));
    return board;
}

// All three pairs join. (2, 5) and (5, 2) can't turn at (2, 2), where the third tile stands, but
// get past it in 6 steps, for example down column 3.
Board ThreeOfAKindOnAnEmptyBoard() {
    Board board;
    board.set(2, 2, 1);
    board.set(5, 2, 1);
    board.set(2, 5, 1);
    return board;
}

TEST(PairSearch, CountsEveryPairFromBothEndsAndFindsTheFirstInReadingOrder) {
    using Pair = std::pair<Cell, Cell>;
    struct Case {
        const char* name;
        Board board;
        // Holds each pair from both ends, so three joinable pairs make six entries.
        std::vector<Pair> joinedInOrder;
        std::optional<Pair> firstPair;
    };
    const Case cases[] = {
        {"empty board", Board{}, {}, std::nullopt},
        {"full board without pairs", FullBoardWithoutPairs(), {}, std::nullopt},
        {"only pair at the bottom right, not the earliest tile",
         OnlyPairAtTheBottomRight(),
         {{{8, 17}, {8, 18}}, {{8, 18}, {8, 17}}},
         Pair{{8, 17}, {8, 18}}},
        {"first tile with two partners shows the earlier one",
         ThreeOfAKindOnAnEmptyBoard(),
         {{{2, 2}, {2, 5}},
          {{2, 2}, {5, 2}},
          {{2, 5}, {2, 2}},
          {{2, 5}, {5, 2}},
          {{5, 2}, {2, 2}},
          {{5, 2}, {2, 5}}},
         Pair{{2, 2}, {2, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Pair> joined;
        const std::int32_t ends =
            CountJoinableEnds(c.board, [&](Cell a, Cell b) { joined.emplace_back(a, b); });
        EXPECT_EQ(joined, c.joinedInOrder);
        EXPECT_EQ(ends, static_cast<std::int32_t>(c.joinedInOrder.size()));
        // The count must not depend on whether a callback is given.
        EXPECT_EQ(CountJoinableEnds(c.board), ends);
        EXPECT_EQ(FirstJoinablePair(c.board), c.firstPair);
    }
}

TEST(PairSearch, OrderedBoardJoinsOnlyTheEdgeColumnsThroughTheRing) {
    // Every kind stands in one column; only the four tiles of each kind in columns 1 and 18
    // see a ring column, and there all six pairs of each of those four kinds meet.
    const Board ordered = Board::Ordered();
    // Four kinds with six pairs each, counted from both ends, give 48.
    EXPECT_EQ(CountJoinableEnds(ordered), 4 * 6 * 2);
    // (1, 1) reaches (3, 1) through ring column 0 in 1 + 2 + 1 = 4 steps.
    EXPECT_EQ(FirstJoinablePair(ordered), (std::pair<Cell, Cell>{{1, 1}, {3, 1}}));
}

}  // namespace
}  // namespace tessarin
