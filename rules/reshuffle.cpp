// Reshuffles: on the player's demand, by the stuck-board check, and repeated until a pair is
// joinable; and the count of joinable pairs after every click.
#include <optional>

#include "rules/game.h"
#include "rules/path_search.h"
#include "rules/texts.h"

namespace tessarin {

namespace {

// Every joinable pair is counted from both of its tiles.
constexpr std::int32_t kEndsPerPair = 2;

// Clicks on the pair-count caption after which every count marks the joinable tiles.
constexpr std::int32_t kRevealAfterClicks = 5;

bool Stuck(std::int32_t joinableEnds) {
    return joinableEnds < kEndsPerPair;
}

}  // namespace

void Game::ScrambleTiles() {
    ++boardChanges_;
    for (std::int32_t row = 1; row <= kPlayRows; ++row) {
        for (std::int32_t col = 1; col <= kPlayCols; ++col) {
            const Cell cell{row, col};
            if (state_.board.at(cell) == kEmpty) {
                continue;
            }
            // A partner cell that is empty leaves the tile where it is: no tile moves into a hole.
            const Cell partner = DrawPlayingCell(random_);
            if (state_.board.at(partner) != kEmpty) {
                ExchangeTiles(cell, partner);
            }
        }
    }
}

std::int32_t Game::CountJoinablePairs() {
    if (!RevealMode()) {
        return CountJoinableEnds(state_.board);
    }
    return CountJoinableEnds(state_.board, [this](Cell first, Cell second) {
        Highlight(first);
        Highlight(second);
    });
}

bool Game::RevealMode() const {
    return state_.revealClicks > kRevealAfterClicks;
}

void Game::ShowPairCount(std::int32_t joinableEnds) {
    window_.setCaption(Control::Label1, PairsCaption(joinableEnds / kEndsPerPair));
}

void Game::ChargeReshuffle() {
    --state_.reshufflesLeft;
    window_.setCaption(Control::Label4, ReshufflesCaption(state_.reshufflesLeft));
}

std::optional<std::int32_t> Game::ScrambleUnlessLost() {
    if (state_.reshufflesLeft < 0) {
        Tell(kStuckAndLostMessage);
        window_.stopGameTimer(Timer::Timer2);
        return std::nullopt;
    }
    ScrambleTiles();
    const std::int32_t ends = CountJoinablePairs();
    ShowPairCount(ends);
    return ends;
}

void Game::Reshuffle() {
    const std::optional<std::int32_t> ends = ScrambleUnlessLost();
    if (ends && Stuck(*ends)) {
        window_.startGameTimer(Timer::Timer2);
    }
}

void Game::hint11_Click() {
    if (state_.reshufflesLeft < 1) {
        Tell(kNoReshufflesMessage);
        return;
    }
    Reshuffle();
    ChargeReshuffle();
}

void Game::Timer1_Timer() {
    if (RevealMode()) {
        // Marks of earlier counts go before the new count marks the tiles joinable now.
        for (ViewIndex n = 1; n <= kTileCount; ++n) {
            window_.setFace(n, Face::Normal(state_.board.at(IndexToCell(n))));
        }
    }
    const std::int32_t ends = CountJoinablePairs();
    ShowPairCount(ends);
    if (Stuck(ends) && state_.tilesLeft > 0) {
        Reshuffle();
        ChargeReshuffle();
    }
    window_.stopGameTimer(Timer::Timer1);
}

void Game::Timer2_Timer() {
    const std::optional<std::int32_t> ends = ScrambleUnlessLost();
    if (ends && (!Stuck(*ends) || state_.tilesLeft == 0)) {
        window_.stopGameTimer(Timer::Timer2);
    }
}

}  // namespace tessarin
