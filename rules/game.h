// The game: the state record and every rule handler, reached by the window's events.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/clock.h"
#include "rules/countdown.h"
#include "rules/game_state.h"
#include "rules/random_source.h"
#include "rules/window_ops.h"

namespace tessarin {

enum class SlideMode : std::uint8_t;

class Game {
  public:
    Game(WindowOps& window, RandomSource& random, Clock& clock);

    const GameState& state() const { return state_; }
    // For tests and tools that set up a position directly.
    GameState& state() { return state_; }

    // Creation of the game window: the menu states, and the tick counter starts counting. The
    // window lays out the tile views (hidden, showing the ordered board) afterwards.
    void Form_Load();

    // A click on tile view n (0 is the blank template).
    void Image2_Click(ViewIndex n);

    // One tick of a timer of the game window. A timer never runs into its own unfinished
    // handler: a tick that arrives while the previous one is still running (for example
    // showing a message) is dropped.
    void TimerTick(Timer timer);

    void Timer1_Timer();  // stuck-board check
    void Timer2_Timer();  // repeat reshuffle
    void Timer3_Timer();  // wakes the pause of a match
    void Timer4_Timer();  // countdown
    void Timer5_Timer();  // next level

    // Start command and the level starters.
    void hard1_Click();
    void hard2_Click();
    void hard3_Click();
    void hard4_Click();
    void hard5_Click();
    void hard6_Click();
    void hard7_Click();

    void hint_Click();    // F1
    void hint11_Click();  // F2

    void dif1_Click();
    void dif2_Click();
    void dif3_Click();

    // A click on the pair-count caption.
    void Label1_Click();

    // Whether a match is being shown and waits for the end of its pause.
    bool matchPending() const { return matchPending_; }

    // Whether a tile click is being handled; a tile click that comes meanwhile (in the pause of
    // a match) is dropped.
    bool clickRunning() const { return clickRunning_; }

    // The countdown bar in exact twips.
    const Countdown& countdown() const { return countdown_; }

    // Puts the countdown bar back to its start; the timer is left as it is.
    void ResetCountdownBar();

    // Starts a board: hints, countdown, the ordered fill and the shuffle. No slide mode is set.
    void DealLevel();
    void FillOrdered();
    void ShuffleBoard();

    // One scramble of the remaining tiles with its pair count; starts the repeat reshuffle when
    // no pair is joinable. Charges nothing: its callers do.
    void Reshuffle();
    void ScrambleTiles();
    // Twice the number of joinable pairs; in reveal mode it also marks their tiles.
    std::int32_t CountJoinablePairs();

  private:
    enum class SecondClick : std::uint8_t { NoMatch, Removed, Abandoned };

    void SelectTile(ViewIndex n);
    SecondClick PairWithSelection(ViewIndex n);
    bool ShowLineAndPause(const PathToDraw& path);
    void PauseWhileLineShown();
    void CountTicks();
    void RemovePair(Cell first, Cell second);
    void ScoreMatch(std::int32_t length);
    void AwardBonus();
    void EndClick(bool removed);
    void EndBoard();

    // Deals a board of a sliding level, 2..7, and sets the flag of its slide mode.
    void StartLevel(SlideMode slide);
    void PlaceCaptionsBelowBoard();
    void ExchangeTiles(Cell a, Cell b);
    void Highlight(Cell cell);
    bool RevealMode() const;
    void ShowPairCount(std::int32_t joinableEnds);
    // A scramble and a count, or the lost-game message when the reshuffles have run out
    // (then no count: nullopt).
    std::optional<std::int32_t> ScrambleUnlessLost();
    void ChargeReshuffle();
    void ShowCountdownBar();
    void ChooseDifficulty(MenuItem chosen);
    void Tell(std::string_view message);

    GameState state_;
    WindowOps& window_;
    RandomSource& random_;
    Clock& clock_;
    Countdown countdown_;

    // The tick counter's start, and the 50 ms steps since then already added to `ticks`.
    std::chrono::milliseconds loadedAt_{};
    std::int64_t stepsCounted_ = 0;

    bool matchPending_ = false;
    // A tile click is being handled; clicks that arrive meanwhile are ignored.
    bool clickRunning_ = false;
    // Counts every deal and scramble, so that a match pending in the pause can tell that its
    // pair now lies on another board even if the two cells hold one kind again.
    std::uint64_t boardChanges_ = 0;
    std::array<bool, kTimerCount> timerBusy_{};
};

}  // namespace tessarin
