// Draws the program's pictures for the device pixels they fill on screen; they are kept by
// their owners' KeptPictures (assets/kept_pictures.h).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>

namespace tessarin {

class KeptPictures;

// Paints a picture in its designed pixels. Drawn ahead, it runs on another thread, so it touches
// nothing that another thread may touch meanwhile: no fonts (text comes as the outlines of its
// glyphs), no kept pictures.
using Painter = std::function<void(QPainter&)>;

// Whether a painter covers every designed pixel of its picture with opaque paint, so that
// nothing beneath the picture ever shows through it.
enum class Opacity : bool { SeeThrough, Opaque };

// A picture, described once: the name it is kept under, the size it is designed at (logical
// pixels), whether it is opaque, and the gathering of what it is painted from at the size and
// device pixel ratio it is drawn for. Gathering runs on the GUI thread, where fonts and the kept
// pictures may be used, and gives the painter, which runs wherever the picture is drawn.
struct PictureRecipe {
    QString name;
    QSizeF designSize;
    Opacity opacity;
    std::function<Painter(QSizeF size, qreal devicePixelRatio, KeptPictures& kept)> gather;
};

// The recipe of a picture painted from nothing gathered: the same painter at every size.
PictureRecipe PlainRecipe(QString name, QSizeF designSize, Opacity opacity, Painter paint);

// The device pixels that a picture `size` logical pixels large covers at `devicePixelRatio`:
// every one it touches.
QSize DevicePixels(QSizeF size, qreal devicePixelRatio);

// Whether a picture is laid on `laidOn`: only on an opaque colour; any other leaves it
// see-through.
bool LaysPicture(QColor laidOn);

// Draws a picture: `designSize` scaled to fill exactly the device pixels `size` touches at
// `devicePixelRatio`. An opaque `laidOn` lays the finished picture on that colour, as it would
// lie on a widget of that colour, and makes it opaque: shown, it is copied rather than blended,
// and nothing beneath it need be painted. Safe on any thread: it touches nothing but its canvas
// and what `paint` touches.
QImage Drawn(QSizeF designSize, QSizeF size, qreal devicePixelRatio, const Painter& paint,
             QColor laidOn = Qt::transparent);

// Draws `picture`, drawn for the device pixels of `painter`'s device, pixel for pixel with its
// top-left corner at the device pixel nearest to `topLeft` (in the painter's coordinates): at a
// fractional place it would be resampled and blurred across two pixels.
void DrawPixelForPixel(QPainter& painter, QPointF topLeft, const QImage& picture);

}  // namespace tessarin
