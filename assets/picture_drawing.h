// Draws the program's pictures, either anew at every call or once per device pixel ratio.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace tessarin {

// Draws a picture at `devicePixelRatio` with `paint` in logical pixels on a transparent canvas
// of `logicalSize`. For pictures painted once where they stay: the window's backing store keeps
// them on screen, so a second copy in memory would only take room.
QPixmap DrawnPicture(QSize logicalSize, qreal devicePixelRatio,
                     const std::function<void(QPainter&)>& paint);

// The same picture, kept in Qt's pixmap cache under `name` and drawn only when it is not cached
// yet. For pictures painted again and again.
QPixmap CachedPicture(const QString& name, QSize logicalSize, qreal devicePixelRatio,
                      const std::function<void(QPainter&)>& paint);

}  // namespace tessarin
