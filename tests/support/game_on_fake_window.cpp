#include "tests/support/game_on_fake_window.h"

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

std::vector<std::pair<Cell, Cell>> JoinablePairs(const Board& board) {
    std::vector<std::pair<Cell, Cell>> pairs;
    ForEachJoinablePair(board, [&](Cell a, Cell b) { pairs.emplace_back(a, b); });
    return pairs;
}

}  // namespace tessarin
