// The path search in the places where the game runs it: one scan for a clicked pair, and the
// count of joinable pairs after every click (and every 50 ms while the repeat reshuffle runs),
// on a full, a half-cleared and a nearly empty board. Each case runs for the game's search and
// for the reference, so that their ratio comes from one run on one machine.
#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <vector>

#include "rules/path_search.h"
#include "tests/reference/path_search.h"
#include "tests/reference/random_boards.h"

namespace tessarin {
namespace {

// Several boards of each shape, taken in turn, so that no single lucky board sets the figure.
constexpr int kBoardsPerShape = 16;
constexpr int kProbes = 1024;
constexpr unsigned kSeed = 20240601;

enum class Shape { kFull, kHalfCleared, kNearlyEmpty };

int PairsCleared(Shape shape) {
    switch (shape) {
        case Shape::kFull:
            return 0;
        case Shape::kHalfCleared:
            return 36;
        case Shape::kNearlyEmpty:
            return 68;
    }
    return 0;
}

std::vector<Board> Boards(Shape shape) {
    std::mt19937 random(kSeed);
    std::vector<Board> boards;
    boards.reserve(kBoardsPerShape);
    for (int i = 0; i < kBoardsPerShape; ++i) {
        boards.push_back(reference::ClearPairs(reference::ShuffledFullBoard(random),
                                               PairsCleared(shape), random));
    }
    return boards;
}

// A clicked pair: a tile and another tile of its kind, on boards of every shape.
struct Probe {
    GameState* state;
    Cell first;
    Cell second;
};

std::vector<Probe> ClickedPairs(std::vector<GameState>& states) {
    std::mt19937 random(kSeed);
    std::vector<Probe> probes;
    while (probes.size() < kProbes) {
        GameState& state = states[random() % states.size()];
        const Cell first = reference::RandomPlayingCell(random);
        const Cell second = reference::RandomPlayingCell(random);
        if (state.board.at(first) != kEmpty && first != second &&
            state.board.at(first) == state.board.at(second)) {
            probes.push_back({&state, first, second});
        }
    }
    return probes;
}

using ScanFunction = void (*)(GameState&, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
using CountFunction = std::int32_t (*)(const Board&, const std::function<void(Cell, Cell)>&);

void BM_ScanPaths(benchmark::State& bench, ScanFunction scan) {
    std::vector<GameState> states;
    for (const Shape shape : {Shape::kFull, Shape::kHalfCleared, Shape::kNearlyEmpty}) {
        for (const Board& board : Boards(shape)) {
            states.emplace_back().board = board;
        }
    }
    const std::vector<Probe> probes = ClickedPairs(states);
    std::size_t next = 0;
    for (auto _ : bench) {
        const Probe& p = probes[next];
        scan(*p.state, p.first.row, p.first.col, p.second.row, p.second.col);
        benchmark::DoNotOptimize(p.state->bestColLen);
        p.state->resetScan();
        next = (next + 1) % probes.size();
    }
}

void BM_CountJoinableEnds(benchmark::State& bench, CountFunction count, Shape shape) {
    const std::vector<Board> boards = Boards(shape);
    const std::function<void(Cell, Cell)> noMarks;
    std::size_t next = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(count(boards[next], noMarks));
        next = (next + 1) % boards.size();
    }
}

BENCHMARK_CAPTURE(BM_ScanPaths, reference, &reference::ScanPaths);
BENCHMARK_CAPTURE(BM_ScanPaths, game, &ScanPaths);
BENCHMARK_CAPTURE(BM_CountJoinableEnds, full_reference, &reference::CountJoinableEnds,
                  Shape::kFull);
BENCHMARK_CAPTURE(BM_CountJoinableEnds, full_game, &CountJoinableEnds, Shape::kFull);
BENCHMARK_CAPTURE(BM_CountJoinableEnds, half_cleared_reference, &reference::CountJoinableEnds,
                  Shape::kHalfCleared);
BENCHMARK_CAPTURE(BM_CountJoinableEnds, half_cleared_game, &CountJoinableEnds, Shape::kHalfCleared);
BENCHMARK_CAPTURE(BM_CountJoinableEnds, nearly_empty_reference, &reference::CountJoinableEnds,
                  Shape::kNearlyEmpty);
BENCHMARK_CAPTURE(BM_CountJoinableEnds, nearly_empty_game, &CountJoinableEnds, Shape::kNearlyEmpty);

}  // namespace
}  // namespace tessarin
