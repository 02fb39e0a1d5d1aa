#include "assets/picture_drawing.h"

#include <QHash>
#include <QImage>
#include <QSet>
#if QT_CONFIG(thread)
#include <QSemaphore>
#include <QThreadPool>
#endif

#include <algorithm>
#include <cmath>
#include <functional>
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

// One picture per name and laid-on colour, at the size it was last asked for. Images, not
// pixmaps: they need no application, so they may outlive it, and raster painting copies them as
// fast.
QHash<QString, QImage>& KeptPictures() {
    static QHash<QString, QImage> kept;
    return kept;
}

// Only an opaque colour has a picture laid on it; any other leaves the picture see-through.
bool LaysPicture(QColor laidOn) {
    return laidOn.alpha() == 255;
}

// What a picture is kept under: its name, and the colour it is laid on.
QString KeptName(const QString& name, QColor laidOn) {
    return LaysPicture(laidOn) ? name + QStringLiteral(" on ") + laidOn.name() : name;
}

// The picture kept under `keptName` when it has that size and ratio, else null.
const QImage* KeptAt(const QString& keptName, QSizeF size, qreal devicePixelRatio) {
    const auto kept = KeptPictures().constFind(keptName);
    if (kept == KeptPictures().cend() || kept->size() != DevicePixels(size, devicePixelRatio) ||
        kept->devicePixelRatio() != devicePixelRatio) {
        return nullptr;
    }
    return &*kept;
}

}  // namespace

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

PictureRecipe PlainRecipe(QString name, QSizeF designSize, Painter paint) {
    return {
        std::move(name), designSize,
        [paint = std::move(paint)](QSizeF /*size*/, qreal /*devicePixelRatio*/) { return paint; }};
}

QImage Kept(const PictureRecipe& recipe, QSizeF size, qreal devicePixelRatio, QColor laidOn) {
    const QString keptName = KeptName(recipe.name, laidOn);
    if (const QImage* kept = KeptAt(keptName, size, devicePixelRatio)) {
        return *kept;
    }
    // Gathering may ask for another picture, which changes the kept pictures meanwhile.
    const QImage picture = Drawn(recipe.designSize, size, devicePixelRatio,
                                 recipe.gather(size, devicePixelRatio), laidOn);
    KeptPictures().insert(keptName, picture);
    return picture;
}

void DrawAhead(std::vector<PictureAhead> pictures, qreal devicePixelRatio) {
    // The shares take every n-th picture: the largest first spreads the heaviest among them.
    // std::stable_sort rather than the ranges one, which the browser build's C++ library lacks.
    const auto area = [](const PictureAhead& picture) {
        return picture.recipe->designSize.width() * picture.recipe->designSize.height();
    };
    std::stable_sort(pictures.begin(), pictures.end(),
                     [&area](const PictureAhead& a, const PictureAhead& b) {
                         return area(a) > area(b);
                     });
    struct Order {
        QString keptName;
        QSizeF designSize;
        QSizeF size;
        Painter paint;
        QColor laidOn;
    };
    std::vector<Order> orders;
    QSet<QString> ordered;
    for (const PictureAhead& picture : pictures) {
        QString keptName = KeptName(picture.recipe->name, picture.laidOn);
        if (KeptAt(keptName, picture.size, devicePixelRatio) == nullptr &&
            !ordered.contains(keptName)) {
            ordered.insert(keptName);
            orders.push_back({std::move(keptName), picture.recipe->designSize, picture.size,
                              picture.recipe->gather(picture.size, devicePixelRatio),
                              picture.laidOn});
        }
    }
    if (orders.empty()) {
        return;
    }
    std::vector<QImage> drawn(orders.size());
#if QT_CONFIG(thread)
    // On two cores the pool draws the board's pictures 1.3 to 1.9 times as fast as this thread
    // alone would, with Qt 6.4 and with Qt 6.8 alike (bench/run-pictures), so every Qt uses it.
    // Every share runs on the pool and none on this thread. Up to Qt 6.5, QtGui splits a large
    // image conversion or smooth scale over this same pool, except on the pool's own threads, so
    // a split made on this thread would wait behind the shares; from Qt 6.6 it splits them over
    // threads of its own, and the shares keep to the pool only so that every Qt draws one way.
    // One share per thread keeps the hand-overs to one each.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const auto shares =
        static_cast<std::size_t>(std::clamp<qsizetype>(pool.maxThreadCount(), 1, orders.size()));
    // Shared, as a share may still be inside release() when the wait here returns. A semaphore
    // of Qt's: MinGW's std::latch can leave a waiter asleep for good.
    const auto done = std::make_shared<QSemaphore>();
    for (std::size_t share = 0; share < shares; ++share) {
        pool.start([&orders, &drawn, done, share, shares, devicePixelRatio] {
            for (std::size_t i = share; i < orders.size(); i += shares) {
                const Order& order = orders[i];
                drawn[i] = Drawn(order.designSize, order.size, devicePixelRatio, order.paint,
                                 order.laidOn);
            }
            done->release();
        });
    }
    done->acquire(static_cast<int>(shares));
#else
    // A Qt without threads (the browser's) has no pool: every picture is drawn in turn.
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const Order& order = orders[i];
        drawn[i] =
            Drawn(order.designSize, order.size, devicePixelRatio, order.paint, order.laidOn);
    }
#endif
    for (std::size_t i = 0; i < orders.size(); ++i) {
        KeptPictures().insert(orders[i].keptName, std::move(drawn[i]));
    }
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
    for (const QImage& picture : std::as_const(KeptPictures())) {
        bytes += picture.sizeInBytes();
    }
    return bytes;
}

}  // namespace tessarin
