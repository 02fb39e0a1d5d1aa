// Draws the program's pictures for the device pixels they fill on screen, and keeps each until
// it is asked for at another size.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

namespace tessarin {

// Paints a picture in its designed pixels. Drawn ahead, it runs on another thread, so it touches
// nothing that another thread may touch meanwhile: no fonts, no kept pictures.
using Painter = std::function<void(QPainter&)>;

// A picture, described once: the name it is kept under, the size it is designed at (logical
// pixels), and the gathering of what it is painted from at the size and device pixel ratio it
// is drawn for. Gathering runs on the GUI thread, where fonts and the kept pictures may be
// used, and gives the painter, which runs wherever the picture is drawn.
struct PictureRecipe {
    QString name;
    QSizeF designSize;
    std::function<Painter(QSizeF size, qreal devicePixelRatio)> gather;
};

// The recipe of a picture painted from nothing gathered: the same painter at every size.
PictureRecipe PlainRecipe(QString name, QSizeF designSize, Painter paint);

// The picture of `recipe` filling `size` logical pixels at `devicePixelRatio`: `designSize`
// scaled to fill exactly the device pixels `size` touches. The kept picture is given when there
// is one at that size and ratio, before anything is gathered; otherwise it is drawn and kept in
// place of the one of the earlier size, so the pictures kept are never more than one size's
// worth.
// An opaque `laidOn` lays the finished picture on that colour, as it would lie on a widget of
// that colour, and makes it opaque: shown, it is copied rather than blended, and nothing beneath
// it need be painted. It is kept apart from the see-through picture of the same recipe.
QImage Kept(const PictureRecipe& recipe, QSizeF size, qreal devicePixelRatio,
            QColor laidOn = Qt::transparent);

// A picture to draw ahead: what Kept takes, but the ratio, which is the screen's.
struct PictureAhead {
    const PictureRecipe* recipe;
    QSizeF size;
    QColor laidOn = Qt::transparent;
};

// Draws those of `pictures` not kept yet, gathered here, side by side on Qt's thread pool, the
// largest first, and keeps them as Kept would one after the other. Returns when all are kept.
void DrawAhead(std::vector<PictureAhead> pictures, qreal devicePixelRatio);

// Draws a picture as Kept does, without keeping it. Safe on any thread: it touches nothing but
// its canvas and what `paint` touches.
QImage Drawn(QSizeF designSize, QSizeF size, qreal devicePixelRatio, const Painter& paint,
             QColor laidOn = Qt::transparent);

// The pictures kept: each name, with the colour it is laid on if any, and the size in device
// pixels it is kept at.
QHash<QString, QSize> KeptPictureSizes();

// Draws `picture`, drawn for the device pixels of `painter`'s device, pixel for pixel with its
// top-left corner at the device pixel nearest to `topLeft` (in the painter's coordinates): at a
// fractional place it would be resampled and blurred across two pixels.
void DrawPixelForPixel(QPainter& painter, QPointF topLeft, const QImage& picture);

}  // namespace tessarin
