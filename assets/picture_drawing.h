// Draws the program's pictures for the device pixels they fill on screen, either anew at every
// call or kept until they are asked for at another size.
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
// that has the device pixels of `size`. For pictures painted once where they stay: the window's
// backing store keeps them on screen, so a second copy in memory would only take room.
QPixmap DrawnPicture(QSize designSize, QSizeF size, qreal devicePixelRatio,
                     const std::function<void(QPainter&)>& paint);

// The same picture, kept under `name` and drawn again only when it is asked for at another
// size or ratio; the picture of the earlier size is dropped then, so the pictures kept are
// never more than one size's worth. For pictures painted again and again.
QPixmap CachedPicture(const QString& name, QSize designSize, QSizeF size, qreal devicePixelRatio,
                      const std::function<void(QPainter&)>& paint);

// Paints the face of tile kind 1..36 in the designed pixels of a tile, for the pictures that
// show tiles within them.
void PaintTileFace(QPainter& painter, Kind kind, bool highlighted);

}  // namespace tessarin
