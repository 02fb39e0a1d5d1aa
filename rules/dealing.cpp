// Starting boards and moving from level to level.
#include "rules/game.h"
#include "rules/levels.h"
#include "rules/texts.h"

namespace tessarin {

namespace {

// The level number once the last board has been cleared.
constexpr std::int32_t kAllLevelsCleared = kLastLevel + 1;

// The score and pair-count captions sit half a tile below the board: 2.5 tile heights below
// the top of tile view 113, in row 7.
constexpr ViewIndex kCaptionAnchorTile = 113;
constexpr double kCaptionDropInTileHeights = 2.5;

}  // namespace

// Keeps the score and the reshuffles left, so a caller that changes the reshuffles must do it
// first: their caption is written here. The start time is taken after the shuffle, so dealing does
// not count as playing time.
void Game::DealLevel() {
    window_.setMenuEnabled(MenuItem::hint, true);
    window_.setMenuEnabled(MenuItem::hint11, true);
    window_.stopGameTimer(Timer::Timer4);
    ResetCountdownBar();
    window_.setCaption(Control::Label3, ScoreCaption(state_.score));
    state_.hintsLeft = kHintsPerBoard;
    window_.setCaption(Control::Label2, HintsCaption(state_.hintsLeft));
    window_.setCaption(Control::Label4, ReshufflesCaption(state_.reshufflesLeft));
    window_.startGameTimer(Timer::Timer4);
    state_.tilesLeft = kTileCount;
    FillOrdered();
    ShuffleBoard();
    ++boardChanges_;
    state_.levelStart = clock_.timeOfDay();
    PlaceCaptionsBelowBoard();
    state_.clearSlideFlags();
}

// Writes board and view together so that both hold the same kind. View 37, for example, gets kind
// 36 % 36 + 1 = 1 and lies in row 37 / 18 + 1 = 3, column 37 - 36 = 1.
void Game::FillOrdered() {
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        const Kind kind = OrderedKind(n);
        state_.board.set(IndexToCell(n), kind);
        window_.setFace(n, Face::Normal(kind));
    }
}

// Exchanges each cell in reading order with a randomly drawn one. Exchanges only move tiles, so
// the four of each kind from the ordered fill remain. A view is shown even if its cell drew
// itself, since it may still be hidden.
void Game::ShuffleBoard() {
    for (std::int32_t row = 1; row <= kPlayRows; ++row) {
        for (std::int32_t col = 1; col <= kPlayCols; ++col) {
            const Cell cell{row, col};
            ExchangeTiles(cell, DrawPlayingCell(random_));
            window_.setShown(View::Tile(CellToIndex(cell)), true);
        }
    }
}

// Exchanges the kinds of two cells and the pictures their views show.
void Game::ExchangeTiles(Cell a, Cell b) {
    if (a == b) {
        return;
    }
    const ViewIndex viewA = CellToIndex(a);
    const ViewIndex viewB = CellToIndex(b);
    // Kept first, because the next line overwrites what view A shows.
    const Face faceA = window_.face(viewA);
    window_.setFace(viewA, window_.face(viewB));
    window_.setFace(viewB, faceA);
    state_.board.swap(a, b);
}

void Game::PlaceCaptionsBelowBoard() {
    const View anchor = View::Tile(kCaptionAnchorTile);
    const Twips top = window_.top(anchor) + kCaptionDropInTileHeights * window_.height(anchor);
    window_.setTop(View::Of(Control::Label3), top);
    window_.setTop(View::Of(Control::Label1), top);
}

void Game::hard1_Click() {
    // Set before the deal, which shows it; the score is zeroed only afterwards, so its caption is
    // written again below.
    state_.reshufflesLeft = kReshufflesPerGame;
    DealLevel();
    state_.score = 0;
    state_.level = 1;
    window_.setCaption(Control::Label3, ScoreCaption(state_.score));
    state_.clearSlideFlags();
}

void Game::StartLevel(SlideMode slide) {
    DealLevel();
    // Must follow the deal, which clears all slide flags.
    state_.*FlagOf(slide) = true;
}

void Game::hard2_Click() {
    StartLevel(SlideOfLevel(2));
}

void Game::hard3_Click() {
    StartLevel(SlideOfLevel(3));
}

void Game::hard4_Click() {
    StartLevel(SlideOfLevel(4));
}

void Game::hard5_Click() {
    StartLevel(SlideOfLevel(5));
}

void Game::hard6_Click() {
    StartLevel(SlideOfLevel(6));
}

void Game::hard7_Click() {
    StartLevel(SlideOfLevel(7));
}

// Levels 2 to 7 deal their board, 8 reports the end and 1 does nothing; then the timer stops
// itself, so each start of it acts once.
void Game::Timer5_Timer() {
    const std::int32_t level = state_.level;
    if (level >= 2 && level <= kLastLevel) {
        (this->*LevelNumbered(level).start)();
    } else if (level == kAllLevelsCleared) {
        Tell(kAllLevelsClearedMessage);
    }
    window_.stopGameTimer(Timer::Timer5);
}

}  // namespace tessarin
