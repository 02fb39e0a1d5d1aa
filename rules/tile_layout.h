// Where the tile views lie when the window is made: the blank template Image2(0) at its place,
// and the view of every playing cell one tile's size further right per column and further down
// per row, the first column at the template's right edge and the first row at its top. The
// game window and the rule tests' window both lay their views out from here.
#pragma once

#include "rules/game_state.h"
#include "rules/twips.h"
#include "rules/window_design.h"

namespace tessarin {

constexpr TwipsRect TilePlace(ViewIndex n) {
    if (n == 0) {
        return kTemplatePlace;
    }
    const Cell cell = IndexToCell(n);
    return {kTemplatePlace.left + kTemplatePlace.width + kTileWidth * (cell.col - 1),
            kTemplatePlace.top + kTileHeight * (cell.row - 1), kTileWidth, kTileHeight};
}

}  // namespace tessarin
