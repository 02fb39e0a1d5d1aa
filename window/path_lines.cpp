/*
 * Turns a match's path into positions for up to three line pieces. ShowPathLines picks the turning
 * row or column and hands each leg to a segment function, which measures from tile view 1 on each
 * call. Pieces a path does not need are left untouched, so those of an earlier path stay shown
 * until HidePathLines runs.
 */
#include "window/path_lines.h"

#include <algorithm>

namespace tessarin {
namespace {

// Every cell's place follows from tile view 1: the views lie edge to edge.
constexpr View kReferenceTile = View::Tile(1);

}  // namespace

Twips cellCenterX(const WindowOps& window, std::int32_t col) {
    const Twips w1 = window.width(kReferenceTile);
    // Column 1 is view 1's own; with left 100 and width 60, column 3 gives 100 + 120 + 30 = 250,
    // and column 0 gives 70.
    return window.left(kReferenceTile) + w1 * (col - 1) + w1 * 0.5;
}

Twips cellCenterY(const WindowOps& window, std::int32_t row) {
    const Twips h1 = window.height(kReferenceTile);
    return window.top(kReferenceTile) + h1 * (row - 1) + h1 * 0.5;
}

void PlaceRowSegment(WindowOps& window, Control piece, std::int32_t row, std::int32_t colA,
                     std::int32_t colB) {
    if (colA == colB) {
        return;
    }
    const View view = View::Of(piece);
    window.setTop(view, cellCenterY(window, row));
    window.setLeft(view, cellCenterX(window, std::min(colA, colB)));
    // Middle to middle, columns 5 and 2 span three tile widths. The height is not set, so the
    // piece keeps its thickness.
    window.setWidth(view,
                    window.width(kReferenceTile) * (std::max(colA, colB) - std::min(colA, colB)));
    window.setShown(view, true);
}

void PlaceColumnSegment(WindowOps& window, Control piece, std::int32_t col, std::int32_t rowA,
                        std::int32_t rowB) {
    if (rowA == rowB) {
        return;
    }
    const View view = View::Of(piece);
    window.setTop(view, cellCenterY(window, std::min(rowA, rowB)));
    window.setLeft(view, cellCenterX(window, col));
    window.setHeight(view,
                     window.height(kReferenceTile) * (std::max(rowA, rowB) - std::min(rowA, rowB)));
    window.setShown(view, true);
}

void ShowPathLines(WindowOps& window, const PathToDraw& path) {
    const Cell& a = path.first;
    const Cell& b = path.second;
    if (path.bestColLen > path.bestRowLen) {
        // With r = 1, a at row 3, column 2 and b at row 1, column 5, Image5 spans rows 1 to 3,
        // Image7 is skipped and Image4 joins columns 2 and 5.
        const std::int32_t r = path.bestRow;
        PlaceColumnSegment(window, Control::Image5, a.col, r, a.row);
        PlaceColumnSegment(window, Control::Image7, b.col, r, b.row);
        PlaceRowSegment(window, Control::Image4, r, a.col, b.col);
    } else {
        const std::int32_t c = path.bestCol;
        PlaceRowSegment(window, Control::Image4, a.row, c, a.col);
        PlaceRowSegment(window, Control::Image6, b.row, c, b.col);
        PlaceColumnSegment(window, Control::Image5, c, a.row, b.row);
    }
}

void HidePathLines(WindowOps& window) {
    for (const Control piece :
         {Control::Image4, Control::Image5, Control::Image6, Control::Image7}) {
        window.setShown(View::Of(piece), false);
    }
}

}  // namespace tessarin
