#include "assets/picture_drawing.h"

#include <cmath>
#include <utility>

namespace tessarin {
namespace {

// A picture covers every device pixel its size touches. Sizes reached by two sums of the same
// zoom may differ in the last bits; within this much of a whole pixel they are that pixel.
constexpr qreal kWholePixelSlack = 1e-6;

int DevicePixels(qreal length, qreal devicePixelRatio) {
    return static_cast<int>(std::ceil(length * devicePixelRatio - kWholePixelSlack));
}

// Leaves `painter` without a world transform and gives the place, in its logical pixels, of the
// device pixel nearest to `topLeft`.
QPointF NearestDevicePixel(QPainter& painter, QPointF topLeft) {
    const QPointF place = painter.deviceTransform().map(topLeft);
    painter.resetTransform();
    return QPointF(std::round(place.x()), std::round(place.y())) /
           painter.device()->devicePixelRatioF();
}

}  // namespace

QSize DevicePixels(QSizeF size, qreal devicePixelRatio) {
    return {DevicePixels(size.width(), devicePixelRatio),
            DevicePixels(size.height(), devicePixelRatio)};
}

bool LaysPicture(QColor laidOn) {
    return laidOn.alpha() == 255;
}

QImage Drawn(QSizeF designSize, QSizeF size, qreal devicePixelRatio, const Painter& paint,
             QColor laidOn) {
    QImage canvas(DevicePixels(size, devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(Qt::transparent);
    {
        // In designed pixels, `designSize` filling the canvas.
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.scale(size.width() / designSize.width(), size.height() / designSize.height());
        paint(painter);
    }
    if (!LaysPicture(laidOn)) {
        return canvas;
    }
    // Laid on its colour whole, as a widget would show it there: the same blend, so the same
    // pixels.
    QImage laid(canvas.size(), QImage::Format_RGB32);
    laid.setDevicePixelRatio(devicePixelRatio);
    laid.fill(laidOn);
    QPainter(&laid).drawImage(0, 0, canvas);
    return laid;
}

PictureRecipe PlainRecipe(QString name, QSizeF designSize, Opacity opacity, Painter paint) {
    return {std::move(name), designSize, opacity,
            [paint = std::move(paint)](QSizeF /*size*/, qreal /*devicePixelRatio*/,
                                       KeptPictures& /*kept*/) { return paint; }};
}

void DrawPixelForPixel(QPainter& painter, QPointF topLeft, const QImage& picture) {
    painter.save();
    painter.drawImage(NearestDevicePixel(painter, topLeft), picture);
    painter.restore();
}

}  // namespace tessarin
