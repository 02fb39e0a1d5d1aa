#include "assets/picture_drawing.h"

#include <QImage>
#include <QPixmapCache>

#include <cmath>
#include <utility>

namespace tessarin {

QPixmap DrawnPicture(QSize logicalSize, qreal devicePixelRatio,
                     const std::function<void(QPainter&)>& paint) {
    const QSize deviceSize(static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio)),
                           static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio)));
    QImage canvas(deviceSize, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        paint(painter);
    }
    return QPixmap::fromImage(std::move(canvas));
}

QPixmap CachedPicture(const QString& name, QSize logicalSize, qreal devicePixelRatio,
                      const std::function<void(QPainter&)>& paint) {
    const QString key = QStringLiteral("tessarin/%1@%2").arg(name).arg(devicePixelRatio, 0, 'g', 6);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = DrawnPicture(logicalSize, devicePixelRatio, paint);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

}  // namespace tessarin
