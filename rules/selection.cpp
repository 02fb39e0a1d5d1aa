// Clicks on tiles: selecting, pairing, showing the joining line, removing and scoring, and the
// end of a board.
#include <algorithm>
#include <chrono>
#include <string>

#include "rules/game.h"
#include "rules/path_search.h"
#include "rules/slides.h"
#include "rules/texts.h"

namespace tessarin {

namespace {

// The joining line stays up until the 50 ms counter has advanced by more than this.
constexpr std::int32_t kPauseTicks = 2;
// The counter starts again at 1 once it passes this.
constexpr std::int32_t kLastTick = 999999;
constexpr std::chrono::milliseconds kTickStep{TimerIntervalMs(Timer::Timer3)};

// Totals of the last three match scores that earn a bonus.
constexpr std::int32_t kHintBonusTotal = 37;
constexpr std::int32_t kReshuffleBonusTotal = 39;

constexpr std::int32_t kTilesPerMatch = 2;

// Sets a flag for the lifetime of the guard.
class RaisedFlag {
  public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

  private:
    bool& flag_;
};

}  // namespace

void Game::Timer3_Timer() {
    CountTicks();
}

// The counter is derived from the clock rather than counted by a timer ticking every 50 ms, so
// that nothing wakes the program while no joining line is shown: it reads as if it had advanced
// once a step since the window loaded, and the pause wakes once, at the step that ends it.
void Game::CountTicks() {
    const std::int64_t steps = (clock_.sinceStart() - loadedAt_) / kTickStep;
    const std::int64_t advanced = steps - stepsCounted_;
    if (advanced <= 0) {
        return;
    }
    stepsCounted_ = steps;
    state_.ticks = static_cast<std::int32_t>((state_.ticks + advanced - 1) % kLastTick + 1);
}

void Game::Image2_Click(ViewIndex n) {
    // A click during the pause of a pending match would pair against that match's selection
    // while its path is still in the scan results; it is dropped until the pending click ends.
    if (clickRunning_ || n < 0 || n > kTileCount || !window_.isShown(View::Tile(n))) {
        return;
    }
    const RaisedFlag running(clickRunning_);
    bool removed = false;
    if (state_.tileSelected) {
        const SecondClick outcome = PairWithSelection(n);
        if (outcome == SecondClick::Abandoned) {
            return;
        }
        removed = outcome == SecondClick::Removed;
    } else {
        SelectTile(n);
    }
    EndClick(removed);
}

void Game::SelectTile(ViewIndex n) {
    const Cell cell = IndexToCell(n);
    state_.selectedIndex = n;
    state_.selectedRow = cell.row;
    state_.selectedCol = cell.col;
    window_.setFace(n, Face::Highlighted(state_.board.at(cell)));
}

Game::SecondClick Game::PairWithSelection(ViewIndex n) {
    const Cell first{state_.selectedRow, state_.selectedCol};
    Cell second = IndexToCell(n);
    // Only two tiles of one kind can match; the template view's ring cell never does.
    const Kind kind = state_.board.at(first);
    if (kind != kEmpty && state_.board.at(second) == kind) {
        ScanPaths(state_, first.row, first.col, second.row, second.col);
    }
    bool removed = false;
    if (state_.bestCol != kNoTurningLine || state_.bestRow != kNoTurningLine) {
        const bool columnPath = state_.bestColLen <= state_.bestRowLen;
        const std::int32_t length = columnPath ? state_.bestColLen : state_.bestRowLen;
        const PathToDraw path{
            first, second, state_.bestColLen, state_.bestCol, state_.bestRowLen, state_.bestRow};
        if (!ShowLineAndPause(path)) {
            state_.resetScan();
            return SecondClick::Abandoned;
        }
        RemovePair(first, second);
        removed = true;
        ScoreMatch(length);
        AwardBonus();
        ApplySlides(state_, window_, state_.selectedRow, state_.selectedCol, second.row,
                    second.col);
    }
    state_.resetScan();

    // The selected view shows whatever now lies in its cell, normally.
    const ViewIndex previous = state_.selectedIndex;
    window_.setFace(previous, Face::Normal(state_.board.at(IndexToCell(previous))));
    state_.selectedIndex = 0;
    if (removed) {
        return SecondClick::Removed;
    }
    SelectTile(n);
    state_.tileSelected = false;
    return SecondClick::NoMatch;
}

// Draws the joining line and lets other events run for a moment. Returns false when the pair
// is no longer there to remove: the board was scrambled or dealt anew meanwhile, or the two
// cells no longer hold one kind.
bool Game::ShowLineAndPause(const PathToDraw& path) {
    const std::uint64_t boardBefore = boardChanges_;
    matchPending_ = true;
    window_.ShowPathLines(path);
    PauseWhileLineShown();
    window_.HidePathLines();
    matchPending_ = false;
    return boardChanges_ == boardBefore &&
           state_.board.at(path.second) == state_.board.at(path.first);
}

void Game::PauseWhileLineShown() {
    CountTicks();
    // The line goes at the step at which the counter has advanced by more than kPauseTicks, or
    // sooner, at the step at which it wraps.
    const std::int64_t endStep =
        stepsCounted_ + std::min<std::int64_t>(kPauseTicks + 1, kLastTick + 1 - state_.ticks);
    while (stepsCounted_ < endStep) {
        // Armed again only if it woke early, or was stopped meanwhile.
        if (!window_.isGameTimerRunning(Timer::Timer3)) {
            const auto untilEnd = loadedAt_ + endStep * kTickStep - clock_.sinceStart();
            window_.startGameTimerOnce(Timer::Timer3,
                                       std::max(untilEnd, std::chrono::milliseconds{0}));
        }
        window_.processEvents();
        CountTicks();
    }
    window_.stopGameTimer(Timer::Timer3);
}

void Game::RemovePair(Cell first, Cell second) {
    window_.setShown(View::Tile(CellToIndex(first)), false);
    window_.setShown(View::Tile(CellToIndex(second)), false);
    state_.board.set(first, kEmpty);
    state_.board.set(second, kEmpty);
}

void Game::ScoreMatch(std::int32_t length) {
    state_.score += length;
    state_.recent1 = state_.recent2;
    state_.recent2 = state_.recent3;
    state_.recent3 = length;
    window_.setCaption(
        Control::Label3,
        ScoreAndRecentCaption(state_.score, state_.recent1 + state_.recent2 + state_.recent3));
}

void Game::AwardBonus() {
    const std::int32_t recentTotal = state_.recent1 + state_.recent2 + state_.recent3;
    if (recentTotal >= kReshuffleBonusTotal) {
        Tell(kReshuffleBonusMessage);
        ++state_.reshufflesLeft;
        window_.setCaption(Control::Label4, ReshufflesCaption(state_.reshufflesLeft));
    } else if (recentTotal >= kHintBonusTotal) {
        Tell(kHintBonusMessage);
        ++state_.hintsLeft;
        window_.setCaption(Control::Label2, HintsCaption(state_.hintsLeft));
    }
}

void Game::EndClick(bool removed) {
    if (removed) {
        state_.tilesLeft -= kTilesPerMatch;
    }
    state_.tileSelected = !state_.tileSelected;
    window_.setWindowCaption(TilesLeftWindowCaption(state_.tilesLeft));
    window_.startGameTimer(Timer::Timer1);
    // Only the click that took the last pair ends the board; a click on the blank template
    // view of an empty board must not report the board again.
    if (removed && state_.tilesLeft == 0) {
        EndBoard();
    }
}

void Game::EndBoard() {
    const bool inTime = window_.isGameTimerRunning(Timer::Timer4);
    if (inTime) {
        ++state_.level;
        window_.stopGameTimer(Timer::Timer4);
        ResetCountdownBar();
    }
    state_.levelEnd = clock_.timeOfDay();
    state_.levelTime = TimeBetween(state_.levelStart, state_.levelEnd);
    const std::string timeUsed = FormatClockTime(state_.levelTime);
    if (inTime) {
        Tell(LevelPassedMessage(timeUsed, state_.level));
        window_.startGameTimer(Timer::Timer5);
    } else {
        Tell(LevelNotPassedMessage(timeUsed));
        state_.reshufflesLeft = kReshufflesPerGame;
    }
}

}  // namespace tessarin
