/*
 * Checks how tiles close the gaps left by a removed pair, calling the slide functions directly on
 * a game state and a fake window, without clicks or pauses. Most boards give each tile a kind that
 * tells its starting position, so the kinds read back afterwards show which tile went where. A
 * slide flag in the state picks the direction, and with none set nothing moves. Views have to
 * follow the board, so shown tiles and faces are checked along with the kinds.
 */
#include "rules/slides.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/support/test_game.h"

namespace tessarin {
namespace {

enum class Line { Column, Row };

// The kinds along the tested line, 0 for an empty cell: column 5 by row, or row 4 by column.
constexpr std::int32_t kTestColumn = 5;
// Used for the column modes, where tiles move along a row.
constexpr std::int32_t kTestRow = 4;

// Lets one table serve both directions: position 3 means cell (3,5) in a column and (4,3) in a
// row.
Cell At(Line line, std::int32_t position) {
    return line == Line::Column ? Cell{position, kTestColumn} : Cell{kTestRow, position};
}

std::int32_t Length(Line line) {
    return line == Line::Column ? kPlayRows : kPlayCols;
}

// A board whose tested line is full, each tile's kind telling where it started.
Board FullLine(Line line) {
    // All other cells stay empty, so only the tested line can supply tiles.
    Board board;
    for (std::int32_t i = 1; i <= Length(line); ++i) {
        board.set(At(line, i), i);
    }
    return board;
}

std::vector<Kind> Kinds(const TestGame& test, Line line) {
    std::vector<Kind> kinds;
    for (std::int32_t i = 1; i <= Length(line); ++i) {
        kinds.push_back(test.state().board.at(At(line, i)));
    }
    return kinds;
}

// Empties the two cells as a removal does, then runs the slide step with them.
void RemoveAndSlide(TestGame& test, Cell cell1, Cell cell2) {
    // Both cells must be empty and hidden before the slide, which receives only their coordinates.
    for (const Cell cell : {cell1, cell2}) {
        test.state().board.set(cell, kEmpty);
        test.window.setShown(View::Tile(CellToIndex(cell)), false);
    }
    // The cells go in as given, so the caller decides the click order that the slide sees.
    ApplySlides(test.state(), test.window, cell1.row, cell1.col, cell2.row, cell2.col);
}

struct SlideCase {
    const char* name;
    // A pointer to member, so each row can name the one flag to switch on.
    bool GameState::*mode;  // nullptr: level 1
    Line line;
    // Positions along the line in click order, which is why some rows appear twice with the two
    // swapped.
    std::int32_t first;
    std::int32_t second;
    // The kinds from position 1 to the end of the line, with 0 where no tile is left.
    std::vector<Kind> expected;
};

void PrintTo(const SlideCase& c, std::ostream* out) {
    *out << c.name;
}

class SlideInOneLine : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlideInOneLine, ClosesTheGapsWithoutHoles) {
    const SlideCase& c = GetParam();
    TestGame test;
    test.setBoard(FullLine(c.line));
    if (c.mode != nullptr) {
        test.state().*c.mode = true;
    }
    RemoveAndSlide(test, At(c.line, c.first), At(c.line, c.second));
    EXPECT_EQ(Kinds(test, c.line), c.expected);
    for (std::int32_t i = 1; i <= Length(c.line); ++i) {
        const ViewIndex view = CellToIndex(At(c.line, i));
        const Kind kind = test.state().board.at(At(c.line, i));
        // A board moved without its views, or the reverse, fails here even if the kinds are right.
        EXPECT_EQ(test.window.isShown(View::Tile(view)), kind != kEmpty) << "position " << i;
        // The face of a hidden view isn't checked, as nothing shows it.
        if (kind != kEmpty) {
            EXPECT_EQ(test.window.face(view), Face::Normal(kind)) << "position " << i;
        }
    }
}

// With gaps at 3 and 6, sliding up turns 1 2 _ 4 5 _ 7 8 into 1 2 4 5 7 8 and two empty cells. The
// middle modes split the line in half, between rows 4 and 5 or columns 9 and 10, and each half
// closes towards the split: gaps at 4 and 5 give 0 1 2 3 6 7 8 0. Two gaps in one half both fill
// from the same end. Neighbouring gaps are tried in both orders, because closing one can shift the
// other.
INSTANTIATE_TEST_SUITE_P(
    Table, SlideInOneLine,
    ::testing::Values(
        SlideCase{"Level1NothingMoves", nullptr, Line::Column, 3, 6, {1, 2, 0, 4, 5, 0, 7, 8}},
        SlideCase{"UpRows3And6", &GameState::slideUp, Line::Column, 3, 6, {1, 2, 4, 5, 7, 8, 0, 0}},
        SlideCase{"UpRows6And3", &GameState::slideUp, Line::Column, 6, 3, {1, 2, 4, 5, 7, 8, 0, 0}},
        SlideCase{"UpRows3And4", &GameState::slideUp, Line::Column, 3, 4, {1, 2, 5, 6, 7, 8, 0, 0}},
        SlideCase{"UpRows4And3", &GameState::slideUp, Line::Column, 4, 3, {1, 2, 5, 6, 7, 8, 0, 0}},
        SlideCase{"UpEnds", &GameState::slideUp, Line::Column, 8, 1, {2, 3, 4, 5, 6, 7, 0, 0}},
        SlideCase{
            "DownRows3And6", &GameState::slideDown, Line::Column, 3, 6, {0, 0, 1, 2, 4, 5, 7, 8}},
        SlideCase{
            "DownRows6And3", &GameState::slideDown, Line::Column, 6, 3, {0, 0, 1, 2, 4, 5, 7, 8}},
        SlideCase{
            "MidRows4And5", &GameState::slideMidRows, Line::Column, 4, 5, {0, 1, 2, 3, 6, 7, 8, 0}},
        SlideCase{
            "MidRows5And4", &GameState::slideMidRows, Line::Column, 5, 4, {0, 1, 2, 3, 6, 7, 8, 0}},
        SlideCase{"MidRowsBothLower",
                  &GameState::slideMidRows,
                  Line::Column,
                  5,
                  7,
                  {1, 2, 3, 4, 6, 8, 0, 0}},
        SlideCase{"MidRowsBothUpper",
                  &GameState::slideMidRows,
                  Line::Column,
                  2,
                  3,
                  {0, 0, 1, 4, 5, 6, 7, 8}},
        SlideCase{"LeftColumns3And10",
                  &GameState::slideLeft,
                  Line::Row,
                  3,
                  10,
                  {1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0}},
        SlideCase{"RightColumns10And3",
                  &GameState::slideRight,
                  Line::Row,
                  10,
                  3,
                  {0, 0, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18}},
        SlideCase{"RightEnds",
                  &GameState::slideRight,
                  Line::Row,
                  1,
                  18,
                  {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        SlideCase{"MidColumns9And10",
                  &GameState::slideMidCols,
                  Line::Row,
                  9,
                  10,
                  {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 0}},
        SlideCase{"MidColumns10And9",
                  &GameState::slideMidCols,
                  Line::Row,
                  10,
                  9,
                  {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 0}},
        SlideCase{"MidColumnsBothRight",
                  &GameState::slideMidCols,
                  Line::Row,
                  12,
                  15,
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 0, 0}},
        SlideCase{"MidColumnsBothLeft",
                  &GameState::slideMidCols,
                  Line::Row,
                  5,
                  2,
                  {0, 0, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}}),
    [](const ::testing::TestParamInfo<SlideCase>& info) { return info.param.name; });

TEST(Slides, GapsInDifferentRowsAtColumns10And9CloseFromTheirOwnSides) {
    TestGame test;
    Board board;
    for (std::int32_t col = 1; col <= kPlayCols; ++col) {
        board.set(2, col, col);
        board.set(6, col, col);
    }
    test.setBoard(board);
    test.state().slideMidCols = true;
    // The larger column comes first and the rows differ, so code that orders the two gaps must
    // keep each row with its own column.
    RemoveAndSlide(test, Cell{2, 10}, Cell{6, 9});
    // The tile from column 11 is now in column 10, and so on up to column 18, which becomes empty.
    for (std::int32_t col = 10; col <= 17; ++col) {
        EXPECT_EQ(test.state().board.at(2, col), col + 1) << "row 2 closes from the right";
    }
    EXPECT_EQ(test.state().board.at(2, 18), kEmpty);
    // The mirror case: the tile from column 8 is now in column 9, and column 1 becomes empty.
    for (std::int32_t col = 2; col <= 9; ++col) {
        EXPECT_EQ(test.state().board.at(6, col), col - 1) << "row 6 closes from the left";
    }
    EXPECT_EQ(test.state().board.at(6, 1), kEmpty);
}

TEST(Slides, GapsInDifferentColumnsDoNotDependOnTheClickOrder) {
    Board board;
    for (std::int32_t row = 1; row <= kPlayRows; ++row) {
        board.set(row, 3, row);
        // Kinds 11 to 18, so a tile that ended up in the wrong column would be noticed.
        board.set(row, 12, 10 + row);
    }
    TestGame forward;
    forward.setBoard(board);
    forward.state().slideUp = true;
    RemoveAndSlide(forward, Cell{2, 3}, Cell{7, 12});
    TestGame backward;
    backward.setBoard(board);
    backward.state().slideUp = true;
    RemoveAndSlide(backward, Cell{7, 12}, Cell{2, 3});
    EXPECT_EQ(forward.state().board, backward.state().board);
    // Row 2 took the tile from row 3. In the other column the gap was at row 7, so only the tile
    // from row 8, kind 18, moved.
    EXPECT_EQ(forward.state().board.at(2, 3), 3);
    EXPECT_EQ(forward.state().board.at(8, 3), kEmpty);
    EXPECT_EQ(forward.state().board.at(7, 12), 18);
}

TEST(Slides, AHighlightedFaceTravelsWithItsTile) {
    TestGame test;
    test.setBoard(FullLine(Line::Column));
    // Set by hand, since no click is made here. A slide that redrew every moved tile with its
    // normal face would lose it.
    test.window.setFace(CellToIndex(7, kTestColumn), Face::Highlighted(7));
    test.state().slideUp = true;
    RemoveAndSlide(test, Cell{3, kTestColumn}, Cell{1, kTestColumn});
    // Rows 1 and 3 went: the tile from row 7 is now in row 5.
    EXPECT_EQ(test.window.face(CellToIndex(5, kTestColumn)), Face::Highlighted(7));
    EXPECT_EQ(test.window.face(CellToIndex(4, kTestColumn)), Face::Normal(6));
    // Two tiles went, so the last two rows of the column end up empty and their views hidden.
    EXPECT_FALSE(test.window.isShown(View::Tile(CellToIndex(7, kTestColumn))));
    EXPECT_FALSE(test.window.isShown(View::Tile(CellToIndex(8, kTestColumn))));
}

TEST(Slides, ARunStopsAtTheNextGapAndReportsWhereItsGapEnded) {
    TestGame test;
    test.setBoard(
        BoardWith({{{1, 2}, 1}, {{2, 2}, 2}, {{4, 2}, 4}, {{6, 2}, 6}, {{7, 2}, 7}, {{8, 2}, 8}}));
    // Not const: SlideUpInto takes the gap's position by reference and overwrites it with the
    // place where the gap came to rest.
    std::int32_t row = 3;
    std::int32_t col = 2;
    // Column 2 has gaps at rows 3 and 5. The tile from row 4 moves up into row 3, the gap arrives
    // at row 4, and the run ends there because row 5 is empty.
    SlideUpInto(test.state().board, test.window, row, col);
    EXPECT_EQ((Cell{row, col}), (Cell{4, 2}));
    EXPECT_EQ(test.state().board.at(3, 2), 4);
    EXPECT_EQ(test.state().board.at(6, 2), 6) << "tiles beyond the second gap stay";

    // Row 8 has no row below to pull a tile from, so the position must come back unchanged.
    row = 8;
    SlideUpInto(test.state().board, test.window, row, col);
    EXPECT_EQ(row, 8) << "nothing below the last row";
}

}  // namespace
}  // namespace tessarin
