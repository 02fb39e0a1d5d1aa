// The joining line of a match, drawn with the four line pieces of the game window. Plain C++:
// it works only through the window operations, in exact twips.
#pragma once

#include <cstdint>

#include "rules/window_ops.h"

namespace tessarin {

// The middle of a column or a row, ring included, from the place and size of tile view 1.
Twips cellCenterX(const WindowOps& window, std::int32_t col);
Twips cellCenterY(const WindowOps& window, std::int32_t row);

// Places a horizontal piece along `row` between the middles of two columns and shows it.
// A segment of length zero is not drawn: the piece is left as it is.
void PlaceRowSegment(WindowOps& window, Control piece, std::int32_t row, std::int32_t colA,
                     std::int32_t colB);
// Places a vertical piece along `col` between the middles of two rows and shows it.
void PlaceColumnSegment(WindowOps& window, Control piece, std::int32_t col, std::int32_t rowA,
                        std::int32_t rowB);

// Draws the path of a match: through its turning row when that path is shorter, otherwise
// (equal lengths included) through its turning column, the same path that is scored.
void ShowPathLines(WindowOps& window, const PathToDraw& path);
// Hides Image4, Image5, Image6 and Image7, in this order.
void HidePathLines(WindowOps& window);

}  // namespace tessarin
