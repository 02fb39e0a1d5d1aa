/*
 * Prepares the menus and the tick counter's start when the window is created, and passes each
 * timer tick to its rule handler unless that handler is still running.
 */
#include "rules/game.h"

#include <string>

#include "rules/texts.h"

namespace tessarin {

Game::Game(WindowOps& window, RandomSource& random, Clock& clock)
    : window_(window), random_(random), clock_(clock) {}

void Game::Form_Load() {
    window_.setMenuEnabled(MenuItem::hint, false);
    window_.setMenuEnabled(MenuItem::hint11, false);
    window_.setMenuChecked(MenuItem::dif2, true);
    window_.setMenuChecked(MenuItem::dif1, false);
    window_.setMenuChecked(MenuItem::dif3, false);
    loadedAt_ = clock_.sinceStart();
}

void Game::TimerTick(Timer timer) {
    using Handler = void (Game::*)();
    // Indexed by the value of Timer, so the order here must match the enumerators.
    static constexpr std::array<Handler, kTimerCount> kHandlers = {
        &Game::Timer1_Timer, &Game::Timer2_Timer, &Game::Timer3_Timer,
        &Game::Timer4_Timer, &Game::Timer5_Timer,
    };
    const auto index = static_cast<std::size_t>(timer);
    // One flag per timer: while one handler waits on a message, the other timers can still run
    // theirs.
    bool& busy = timerBusy_[index];
    if (busy) {
        return;
    }
    busy = true;
    (this->*kHandlers[index])();
    busy = false;
}

void Game::Label1_Click() {
    ++state_.revealClicks;
}

void Game::Tell(std::string_view message) {
    window_.showMessage(std::string(message), std::string(kMessageTitle));
}

}  // namespace tessarin
