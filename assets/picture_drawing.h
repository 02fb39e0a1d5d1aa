// Draws the program's pictures for the device pixels they fill on screen, kept until they are
// asked for at another size.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>

#include "rules/game_state.h"

namespace tessarin {

// Draws a picture designed at `designSize` (logical pixels at the design's size) to fill `size`
// logical pixels at `devicePixelRatio`: `paint` works in designed pixels on a transparent canvas
// that has the device pixels of `size`. The picture is kept under `name` and drawn again only
// when it is asked for at another size or ratio; the picture of the earlier size is dropped
// then, so the pictures kept are never more than one size's worth.
QPixmap CachedPicture(const QString& name, QSize designSize, QSizeF size, qreal devicePixelRatio,
                      const std::function<void(QPainter&)>& paint);

// Paints the face of tile kind 1..36 in the designed pixels of a tile, for the pictures that
// show tiles within them.
void PaintTileFace(QPainter& painter, Kind kind, bool highlighted);

}  // namespace tessarin
