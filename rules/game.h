// The game: the state record and every rule handler, reached by the window's events.
#pragma once

#include <array>
#include <cstdint>

#include "rules/clock.h"
#include "rules/game_state.h"
#include "rules/random_source.h"
#include "rules/window_ops.h"

namespace tessarin {

class Game {
  public:
    Game(WindowOps& window, RandomSource& random, Clock& clock);

    const GameState& state() const { return state_; }
    // For tests and tools that set up a position directly.
    GameState& state() { return state_; }

    // Creation of the game window: the menu states and the running tick counter. The window
    // lays out the tile views (hidden, showing the ordered board) afterwards.
    void Form_Load();

    // A click on tile view n (0 is the blank template).
    void Image2_Click(ViewIndex n);

    // One tick of a timer of the game window. A timer never runs into its own unfinished
    // handler: a tick that arrives while the previous one is still running (for example
    // showing a message) is dropped.
    void TimerTick(Timer timer);

    void Timer1_Timer();  // stuck-board check
    void Timer2_Timer();  // repeat reshuffle
    void Timer3_Timer();  // tick counter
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

  private:
    GameState state_;
    WindowOps& window_;
    RandomSource& random_;
    Clock& clock_;

    bool matchPending_ = false;
    std::array<bool, kTimerCount> timerBusy_{};
};

}  // namespace tessarin
