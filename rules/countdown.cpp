// The countdown of every board and the choice of its speed.
#include "rules/game.h"
#include "rules/texts.h"

namespace tessarin {

void Game::ResetCountdownBar() {
    countdown_ = Countdown{};
    ShowCountdownBar();
}

void Game::ShowCountdownBar() {
    const View bar = View::Of(Control::Image10);
    window_.setLeft(bar, countdown_.barLeft);
    window_.setWidth(bar, countdown_.barWidth);
}

void Game::Timer4_Timer() {
    for (const Difficulty& difficulty : kDifficulties) {
        if (window_.isMenuChecked(difficulty.item)) {
            countdown_.barLeft -= difficulty.barStep;
            countdown_.barWidth += difficulty.barStep;
        }
    }
    ShowCountdownBar();

    const Twips limit = window_.width(View::Of(Control::Image9)) - kBarFrameMargin;
    if (limit < countdown_.barWidth) {
        // Stopped and reset before the message, so no tick comes while it is open.
        window_.stopGameTimer(Timer::Timer4);
        ResetCountdownBar();
        Tell(kTimeUpMessage);
    }
}

void Game::ChooseDifficulty(MenuItem chosen) {
    for (const Difficulty& difficulty : kDifficulties) {
        window_.setMenuChecked(difficulty.item, difficulty.item == chosen);
    }
}

void Game::dif1_Click() {
    ChooseDifficulty(MenuItem::dif1);
}

void Game::dif2_Click() {
    ChooseDifficulty(MenuItem::dif2);
}

void Game::dif3_Click() {
    ChooseDifficulty(MenuItem::dif3);
}

}  // namespace tessarin
