#include "rules/game.h"

namespace tessarin {

Game::Game(WindowOps& window, RandomSource& random, Clock& clock)
    : window_(window), random_(random), clock_(clock) {}

}  // namespace tessarin
