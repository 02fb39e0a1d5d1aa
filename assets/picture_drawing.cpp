#include "assets/picture_drawing.h"

#include <QHash>
#include <QImage>

#include <cmath>
#include <utility>

#include "assets/pictures.h"

namespace tessarin {
namespace {

// A picture covers every device pixel its size touches. Sizes reached by two sums of the same
// zoom may differ in the last bits; within this much of a whole pixel they are that pixel.
constexpr qreal kWholePixelSlack = 1e-6;

int DevicePixels(qreal length, qreal devicePixelRatio) {
    return static_cast<int>(std::ceil(length * devicePixelRatio - kWholePixelSlack));
}

QSize DevicePixels(QSizeF size, qreal devicePixelRatio) {
    return {DevicePixels(size.width(), devicePixelRatio),
            DevicePixels(size.height(), devicePixelRatio)};
}

// Leaves `painter` without a world transform and gives the place, in its logical pixels, of the
// device pixel nearest to `topLeft`.
QPointF NearestDevicePixel(QPainter& painter, QPointF topLeft) {
    const QPointF place = painter.deviceTransform().map(topLeft);
    painter.resetTransform();
    return QPointF(std::round(place.x()), std::round(place.y())) /
           painter.device()->devicePixelRatioF();
}

// One picture per name, at the size it was last asked for.
QHash<QString, QPixmap>& KeptPictures() {
    static QHash<QString, QPixmap> kept;
    return kept;
}

QPixmap DrawnPicture(QSize designSize, QSizeF size, qreal devicePixelRatio,
                     const std::function<void(QPainter&)>& paint) {
    QImage canvas(DevicePixels(size, devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.scale(size.width() / designSize.width(), size.height() / designSize.height());
        paint(painter);
    }
    return QPixmap::fromImage(std::move(canvas));
}

}  // namespace

QPixmap CachedPicture(const QString& name, QSize designSize, QSizeF size, qreal devicePixelRatio,
                      const std::function<void(QPainter&)>& paint) {
    // Drawing one picture may ask for another, which changes the kept pictures meanwhile.
    const auto kept = KeptPictures().constFind(name);
    if (kept != KeptPictures().cend() && kept->size() == DevicePixels(size, devicePixelRatio) &&
        kept->devicePixelRatio() == devicePixelRatio) {
        return *kept;
    }
    const QPixmap picture = DrawnPicture(designSize, size, devicePixelRatio, paint);
    KeptPictures().insert(name, picture);
    return picture;
}

void DrawPixelForPixel(QPainter& painter, QPointF topLeft, const QPixmap& picture) {
    painter.save();
    painter.drawPixmap(NearestDevicePixel(painter, topLeft), picture);
    painter.restore();
}

void DrawPixelForPixel(QPainter& painter, QPointF topLeft, const QImage& picture) {
    painter.save();
    painter.drawImage(NearestDevicePixel(painter, topLeft), picture);
    painter.restore();
}

qint64 KeptPictureBytes() {
    qint64 bytes = 0;
    for (const QPixmap& picture : std::as_const(KeptPictures())) {
        bytes += static_cast<qint64>(picture.width()) * picture.height() * picture.depth() / 8;
    }
    return bytes;
}

}  // namespace tessarin
