// Draws the program's pictures for the device pixels they fill on screen, kept until they are
// asked for at another size.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

namespace tessarin {

// Draws a picture designed at `designSize` (logical pixels at the design's size) to fill `size`
// logical pixels at `devicePixelRatio`: `paint` works in designed pixels on a transparent canvas
// that has the device pixels of `size`. The picture is kept under `name` and drawn again only
// when it is asked for at another size or ratio; the picture of the earlier size is dropped
// then, so the pictures kept are never more than one size's worth.
// An opaque `background` lays the finished picture on that colour, as it would lie on a widget
// of that colour, and makes it opaque: shown, it is copied rather than blended, and nothing
// beneath it need be painted. It is kept apart from the see-through picture of the same name.
QPixmap CachedPicture(const QString& name, QSizeF designSize, QSizeF size, qreal devicePixelRatio,
                      const std::function<void(QPainter&)>& paint,
                      QColor background = Qt::transparent);

// The pictures kept: each name, with the colour it is laid on if any, and the size in device
// pixels it is kept at.
QHash<QString, QSize> KeptPictureSizes();

// Draws a picture as CachedPicture does, without keeping it. Safe on any thread: it touches
// nothing but its canvas and what `paint` touches.
QImage DrawnImage(QSizeF designSize, QSizeF size, qreal devicePixelRatio,
                  const std::function<void(QPainter&)>& paint, QColor background = Qt::transparent);

// A picture for DrawPicturesTogether: what CachedPicture takes. `paint` may run on any thread,
// so it touches nothing that another thread may touch meanwhile: no fonts, no kept pictures.
// What it needs of them, such as the outlines of a text's glyphs, is taken beforehand.
struct PictureOrder {
    QString name;
    QSizeF designSize;
    QSizeF size;
    qreal devicePixelRatio;
    std::function<void(QPainter&)> paint;
    QColor background = Qt::transparent;
};

// Draws those of `orders` that are not kept at their sizes yet side by side on Qt's thread pool
// and keeps them, as CachedPicture would one after the other. Returns when all are kept.
void DrawPicturesTogether(std::vector<PictureOrder> orders);

// Draws `picture`, drawn for the device pixels of `painter`'s device, pixel for pixel with its
// top-left corner at the device pixel nearest to `topLeft` (in the painter's coordinates): at a
// fractional place it would be resampled and blurred across two pixels.
void DrawPixelForPixel(QPainter& painter, QPointF topLeft, const QPixmap& picture);
void DrawPixelForPixel(QPainter& painter, QPointF topLeft, const QImage& picture);

}  // namespace tessarin
