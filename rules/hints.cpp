// The hint command: points out the first joinable pair in reading order.
#include "rules/game.h"
#include "rules/path_search.h"
#include "rules/texts.h"

namespace tessarin {

void Game::hint_Click() {
    if (state_.hintsLeft < 1) {
        return;
    }
    const auto pair = FirstJoinablePair(state_.board);
    if (!pair) {
        return;
    }
    Highlight(pair->first);
    Highlight(pair->second);
    --state_.hintsLeft;
    window_.setCaption(Control::Label2, HintsLeftCaption(state_.hintsLeft));
}

void Game::Highlight(Cell cell) {
    window_.setFace(CellToIndex(cell), Face::Highlighted(state_.board.at(cell)));
}

}  // namespace tessarin
