// Draws a picture once per device pixel ratio and keeps it in Qt's pixmap cache.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace tessarin {

// Returns the cached picture named `name` at `devicePixelRatio`, drawing it with `paint` in
// logical pixels on a transparent canvas of `logicalSize` when it is not cached yet.
QPixmap CachedPicture(const QString& name, QSize logicalSize, qreal devicePixelRatio,
                      const std::function<void(QPainter&)>& paint);

}  // namespace tessarin
