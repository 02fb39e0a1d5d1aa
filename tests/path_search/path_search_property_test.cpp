// The game's bitmask search against the cell-by-cell reference on many seeded random boards:
// every scan result, every FindPath answer, the pair count with the order of its pairs, and the
// hint pair must be the same.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "rules/path_search.h"
#include "tests/path_search/print_cell.h"
#include "tests/reference/path_search.h"
#include "tests/reference/random_boards.h"

namespace tessarin {
namespace {

using reference::ClearPairs;
using reference::RandomPlayingCell;
using reference::ShuffledFullBoard;

// The first test runs 120 probes on each of the seven boards of each of 40 seeds: 40 * 7 * 120 =
// 33,600 probes.
constexpr int kSeeds = 40;
constexpr int kPairsPerBoard = 120;

struct NamedBoard {
    std::string name;
    Board board;
};

// Boards from full to empty, as play and reshuffles leave them, plus boards no deal makes:
// more than four tiles of a kind, odd counts and values that are no tile kind.
std::vector<NamedBoard> BoardsFromSeed(unsigned seed) {
    // One generator feeds all seven boards, so an added, removed or moved draw changes the boards
    // that are made after it.
    std::mt19937 random(seed);
    const Board full = ShuffledFullBoard(random);
    // A full board holds 72 pairs. 1 to 71 leaves this board neither full nor empty, as the
    // entries "full" and "empty" cover those two ends.
    const int someCleared = std::uniform_int_distribution<int>(1, 71)(random);
    Board odd;
    // With so few values on about 60% of the cells, one value stands on far more than four tiles,
    // and nothing keeps its count even.
    const std::array<Kind, 5> oddValues = {1, 2, 3, kKindCount + 4, -7};
    for (std::int32_t row = 1; row <= kPlayRows; ++row) {
        for (std::int32_t col = 1; col <= kPlayCols; ++col) {
            if (std::bernoulli_distribution(0.6)(random)) {
                odd.set(row, col, oddValues[random() % oddValues.size()]);
            }
        }
    }
    // The entries are evaluated from first to last, so their order decides which draws each
    // ClearPairs gets. Each count is taken from the full board: 36 pairs leave 72 of 144 tiles, 69
    // leave 6 and 72 leave none.
    return {
        {"full", full},
        {"one pair cleared", ClearPairs(full, 1, random)},
        {"partly cleared", ClearPairs(full, someCleared, random)},
        {"half cleared", ClearPairs(full, 36, random)},
        {"nearly empty", ClearPairs(full, 69, random)},
        {"empty", ClearPairs(full, 72, random)},
        {"odd values", odd},
    };
}

// Cell pairs that probe the interesting cases: partners of one kind, the same cell, corners next
// to the ring, ring cells, and random cells that may differ in kind or both be empty.
std::pair<Cell, Cell> RandomProbe(const Board& board, std::mt19937& random) {
    // The corners touch the ring on two sides, so paths between them often have to run through it.
    static constexpr std::array<Cell, 4> kCorners = {{{1, 1}, {1, 18}, {8, 1}, {8, 18}}};
    // Unlike RandomPlayingCell this counts from 0 over the whole grid, so it can also give a cell
    // of the ring.
    const auto anyGridCell = [&] {
        return Cell{static_cast<std::int32_t>(random() % kGridRows),
                    static_cast<std::int32_t>(random() % kGridCols)};
    };
    // Partners are compared by value alone: when `a` is empty they are the other empty playing
    // cells, which is how probes with two empty ends arise.
    const auto sameKindAs = [&](Cell a) {
        std::vector<Cell> partners;
        for (std::int32_t row = 1; row <= kPlayRows; ++row) {
            for (std::int32_t col = 1; col <= kPlayCols; ++col) {
                if (board.at(row, col) == board.at(a) && Cell{row, col} != a) {
                    partners.push_back({row, col});
                }
            }
        }
        // A value that stands only once, as the odd board may have, leaves no partner. The
        // fallback avoids a remainder by zero and may return `a` itself.
        return partners.empty() ? RandomPlayingCell(random) : partners[random() % partners.size()];
    };
    // Of ten draws, 0 and 1 take a corner, 2 a cell of the whole grid, and 3 to 9 a playing cell.
    const unsigned firstDraw = random() % 10;
    const Cell a = firstDraw < 2   ? kCorners[random() % kCorners.size()]
                   : firstDraw < 3 ? anyGridCell()
                                   : RandomPlayingCell(random);
    // Of ten draws, 0 to 4 take a partner of `a`, 5 takes `a` itself, 6 a corner, 7 a grid cell,
    // and 8 and 9 a playing cell. `a` has to be settled first, because two of these depend on it.
    const unsigned secondDraw = random() % 10;
    const Cell b = secondDraw < 5   ? sameKindAs(a)
                   : secondDraw < 6 ? a
                   : secondDraw < 7 ? kCorners[random() % kCorners.size()]
                   : secondDraw < 8 ? anyGridCell()
                                    : RandomPlayingCell(random);
    return {a, b};
}

// The scan results with a stale search left in them: both searches must ignore it.
GameState StateWithStaleScan(const Board& board, std::mt19937& random) {
    GameState state;
    state.board = board;
    // Lengths of 0 to 3 are shorter than most real paths. A search that only looked for something
    // shorter than what it found here would keep a stale 2 and miss a path of 9.
    state.bestColLen = static_cast<std::int32_t>(random() % 4);
    state.bestCol = static_cast<std::int32_t>(random() % kGridCols);
    state.bestRowLen = static_cast<std::int32_t>(random() % 4);
    state.bestRow = static_cast<std::int32_t>(random() % kGridRows);
    return state;
}

using ScanOutcome = std::array<std::int32_t, 4>;

ScanOutcome ScanResults(const GameState& state) {
    return {state.bestColLen, state.bestCol, state.bestRowLen, state.bestRow};
}

using PairList = std::vector<std::pair<Cell, Cell>>;

TEST(PathSearchAgainstReference, ScanPathsAndFindPathGiveTheSameAnswers) {
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        std::mt19937 random(seed);
        // The probes of a seed's seven boards come from one running generator, so the cells tried
        // on a later board depend on the draws made for the earlier ones.
        for (const NamedBoard& b : BoardsFromSeed(seed)) {
            for (int probe = 0; probe < kPairsPerBoard; ++probe) {
                const auto cells = RandomProbe(b.board, random);
                const Cell first = cells.first;
                const Cell second = cells.second;
                const GameState start = StateWithStaleScan(b.board, random);
                // Called only when an assertion fails, so passing probes don't pay for building
                // the text.
                const auto where = [&] {
                    ::testing::Message m;
                    m << "seed " << seed << ", " << b.name << " board, cells "
                      << ::testing::PrintToString(first) << " and "
                      << ::testing::PrintToString(second);
                    return m;
                };

                // Both searches start from copies of one state, stale scan included, so a
                // difference can come only from the searches.
                GameState game = start;
                GameState expected = start;
                ScanPaths(game, first.row, first.col, second.row, second.col);
                reference::ScanPaths(expected, first.row, first.col, second.row, second.col);
                ASSERT_EQ(ScanResults(game), ScanResults(expected)) << where();

                // ScanPaths has written its results into both states; FindPath must again start
                // from the stale ones.
                game = start;
                expected = start;
                const bool joined = FindPath(game, first.row, first.col, second.row, second.col);
                ASSERT_EQ(joined, reference::FindPath(expected, first.row, first.col, second.row,
                                                      second.col))
                    << where();
                // The reference resets its scan before it returns, so this also requires the
                // game's FindPath to leave the sentinels behind, whether or not it found a path.
                ASSERT_EQ(ScanResults(game), ScanResults(expected)) << where();
                ASSERT_EQ(Joins(start.board, first, second), joined) << where();
            }
        }
    }
}

TEST(PathSearchAgainstReference, PairCountAndHintPairAreTheSame) {
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        for (const NamedBoard& b : BoardsFromSeed(seed)) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + b.name + " board");
            PairList gamePairs;
            PairList expectedPairs;
            const std::int32_t counted =
                CountJoinableEnds(b.board, [&](Cell a, Cell c) { gamePairs.emplace_back(a, c); });
            const std::int32_t expected = reference::CountJoinableEnds(
                b.board, [&](Cell a, Cell c) { expectedPairs.emplace_back(a, c); });
            EXPECT_EQ(counted, expected);
            EXPECT_EQ(CountJoinableEnds(b.board), expected);
            // Compares the sequences, not just the sets: a pair reported in another position
            // fails.
            EXPECT_EQ(gamePairs, expectedPairs);
            PairList eachOnce;
            ForEachJoinablePair(b.board, [&](Cell a, Cell c) { eachOnce.emplace_back(a, c); });
            // Each pair stands in the list twice, once from each end. Keeping the entry whose
            // first cell has the lower index leaves one of them, in unchanged order. This must
            // follow the comparison above, which needs both.
            std::erase_if(expectedPairs, [](const auto& pair) {
                return CellToIndex(pair.first) > CellToIndex(pair.second);
            });
            EXPECT_EQ(eachOnce, expectedPairs);
            EXPECT_EQ(FirstJoinablePair(b.board), reference::FirstJoinablePair(b.board));
        }
    }
}

}  // namespace
}  // namespace tessarin
