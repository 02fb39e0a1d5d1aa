#include "assets/picture_drawing.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <latch>
#include <memory>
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

// One picture per name, at the size it was last asked for; let go when the application's event
// loop quits, since a pixmap must not outlive the application that made it.
QHash<QString, QPixmap>& KeptPictures() {
    static QHash<QString, QPixmap> kept;
    static const QMetaObject::Connection releasedAtQuit = QObject::connect(
        QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { kept.clear(); });
    return kept;
}

// Only an opaque colour has a picture laid on it; any other leaves the picture see-through.
bool LaysPicture(QColor background) {
    return background.alpha() == 255;
}

// What a picture is kept under: its name, and the colour it is laid on.
QString KeptName(const QString& name, QColor background) {
    return LaysPicture(background) ? name + QStringLiteral(" on ") + background.name() : name;
}

// The picture kept under `keptName` when it has that size and ratio, else null.
const QPixmap* KeptAt(const QString& keptName, QSizeF size, qreal devicePixelRatio) {
    const auto kept = KeptPictures().constFind(keptName);
    if (kept == KeptPictures().cend() || kept->size() != DevicePixels(size, devicePixelRatio) ||
        kept->devicePixelRatio() != devicePixelRatio) {
        return nullptr;
    }
    return &*kept;
}

}  // namespace

QImage DrawnImage(QSizeF designSize, QSizeF size, qreal devicePixelRatio,
                  const std::function<void(QPainter&)>& paint, QColor background) {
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
    if (!LaysPicture(background)) {
        return canvas;
    }
    // Laid on its background whole, as a widget would show it there: the same blend, so the
    // same pixels.
    QImage laid(canvas.size(), QImage::Format_RGB32);
    laid.setDevicePixelRatio(devicePixelRatio);
    laid.fill(background);
    QPainter(&laid).drawImage(0, 0, canvas);
    return laid;
}

QPixmap CachedPicture(const QString& name, QSizeF designSize, QSizeF size, qreal devicePixelRatio,
                      const std::function<void(QPainter&)>& paint, QColor background) {
    const QString keptName = KeptName(name, background);
    if (const QPixmap* kept = KeptAt(keptName, size, devicePixelRatio)) {
        return *kept;
    }
    // Drawing one picture may ask for another, which changes the kept pictures meanwhile.
    const QPixmap picture =
        QPixmap::fromImage(DrawnImage(designSize, size, devicePixelRatio, paint, background));
    KeptPictures().insert(keptName, picture);
    return picture;
}

void DrawPicturesTogether(std::vector<PictureOrder> orders) {
    std::erase_if(orders, [](const PictureOrder& order) {
        return KeptAt(KeptName(order.name, order.background), order.size, order.devicePixelRatio) !=
               nullptr;
    });
    if (orders.empty()) {
        return;
    }
    // Every share runs on the pool and none on this thread: Qt 6.4 splits a large fill or blend
    // over this same pool, except on the pool's own threads, so a split made here would wait
    // behind the shares. One share per thread keeps the hand-overs to one each.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const auto shares =
        static_cast<std::size_t>(std::clamp<qsizetype>(pool.maxThreadCount(), 1, orders.size()));
    std::vector<QImage> drawn(orders.size());
    // Shared, as a share may still be inside count_down() when the wait here returns.
    const auto done = std::make_shared<std::latch>(static_cast<std::ptrdiff_t>(shares));
    for (std::size_t share = 0; share < shares; ++share) {
        pool.start([&orders, &drawn, done, share, shares] {
            for (std::size_t i = share; i < orders.size(); i += shares) {
                const PictureOrder& order = orders[i];
                drawn[i] = DrawnImage(order.designSize, order.size, order.devicePixelRatio,
                                      order.paint, order.background);
            }
            done->count_down();
        });
    }
    done->wait();
    for (std::size_t i = 0; i < orders.size(); ++i) {
        KeptPictures().insert(KeptName(orders[i].name, orders[i].background),
                              QPixmap::fromImage(std::move(drawn[i])));
    }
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

QHash<QString, QSize> KeptPictureSizes() {
    QHash<QString, QSize> sizes;
    for (auto kept = KeptPictures().cbegin(); kept != KeptPictures().cend(); ++kept) {
        sizes.insert(kept.key(), kept->size());
    }
    return sizes;
}

qint64 KeptPictureBytes() {
    qint64 bytes = 0;
    for (const QPixmap& picture : std::as_const(KeptPictures())) {
        bytes += static_cast<qint64>(picture.width()) * picture.height() * picture.depth() / 8;
    }
    return bytes;
}

}  // namespace tessarin
