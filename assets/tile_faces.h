// The tile faces as pictures within other pictures and as orders for drawing them together:
// what the banners and the drawing of the board's pictures ahead take from the faces.
#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QSizeF>

#include <functional>
#include <vector>

#include "assets/picture_drawing.h"
#include "rules/window_ops.h"

namespace tessarin {

// The orders for the faces of tile kinds 1..36 among `faces`, laid on `background`, gathered on
// the GUI thread.
std::vector<PictureOrder> TileFaceOrders(const QList<Face>& faces, QSizeF size,
                                         qreal devicePixelRatio, QColor background);

// Paints the face of a tile kind, highlighted or not, as TileFacePicture draws it at `size`;
// what it is painted from is gathered now, on the calling thread, and the painting is safe on
// any thread.
std::function<void(QPainter&)> TileFacePainter(Kind kind, bool highlighted, QSizeF size,
                                               qreal devicePixelRatio);

}  // namespace tessarin
