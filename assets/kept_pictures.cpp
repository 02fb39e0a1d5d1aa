#include "assets/kept_pictures.h"

#include <QtGlobal>
#if QT_CONFIG(thread)
#include <QSemaphore>
#include <QThreadPool>
#endif

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace tessarin {

// Pictures that differ only in the last bits of their size fill the same device pixels and are
// one picture.
KeptPictures::Key KeptPictures::KeyOf(const PictureRecipe& recipe, QSizeF size,
                                      qreal devicePixelRatio, QColor laidOn) {
    const QSize pixels = DevicePixels(size, devicePixelRatio);
    return {recipe.name, LaysPicture(laidOn) ? laidOn.rgba() : QRgb{0}, pixels.width(),
            pixels.height(), devicePixelRatio};
}

// The new picture is held before the old one is let go, so a holder that asks again for what
// it shows never drops it.
void KeptPictures::hold(PictureHolder holder, const Key& key) {
    ++pictures_.at(key).holders;
    letGo(holder);
    held_.insert({holder, key});
}

void KeptPictures::letGo(PictureHolder holder) {
    const auto held = held_.find(holder);
    if (held == held_.end()) {
        return;
    }
    const auto kept = pictures_.find(held->second);
    if (--kept->second.holders == 0) {
        pictures_.erase(kept);
    }
    held_.erase(held);
}

QImage KeptPictures::shown(PictureHolder holder, const PictureRecipe& recipe, QSizeF size,
                           qreal devicePixelRatio, QColor laidOn) {
    const Key key = KeyOf(recipe, size, devicePixelRatio, laidOn);
    if (const auto held = held_.find(holder); held != held_.end() && held->second == key) {
        return pictures_.at(key).picture;
    }
    if (!pictures_.contains(key)) {
        // Gathering may keep other pictures (a face's finish) meanwhile.
        Painter paint = recipe.gather(size, devicePixelRatio, *this);
        pictures_.insert(
            {key, {Drawn(recipe.designSize, size, devicePixelRatio, paint, laidOn), 0}});
    }
    hold(holder, key);
    return pictures_.at(key).picture;
}

void KeptPictures::drawAhead(std::vector<PictureAhead> pictures, qreal devicePixelRatio) {
    // The shares take every n-th picture: the largest first spreads the heaviest among them.
    // std::stable_sort rather than the ranges one, which the browser build's C++ library lacks.
    const auto area = [](const PictureAhead& picture) {
        return picture.recipe->designSize.width() * picture.recipe->designSize.height();
    };
    std::stable_sort(
        pictures.begin(), pictures.end(),
        [&area](const PictureAhead& a, const PictureAhead& b) { return area(a) > area(b); });
    struct Order {
        Key key;
        QSizeF designSize;
        QSizeF size;
        Painter paint;
        QColor laidOn;
    };
    std::vector<Order> orders;
    std::set<Key> ordered;
    for (const PictureAhead& picture : pictures) {
        Key key = KeyOf(*picture.recipe, picture.size, devicePixelRatio, picture.laidOn);
        if (!pictures_.contains(key) && !ordered.contains(key)) {
            ordered.insert(key);
            orders.push_back({std::move(key), picture.recipe->designSize, picture.size,
                              picture.recipe->gather(picture.size, devicePixelRatio, *this),
                              picture.laidOn});
        }
    }
    if (!orders.empty()) {
        std::vector<QImage> drawn(orders.size());
#if QT_CONFIG(thread)
        // On two cores the pool draws the board's pictures 1.3 to 1.9 times as fast as this
        // thread alone would, with Qt 6.4 and with Qt 6.8 alike (bench/run-pictures), so every
        // Qt uses it. Every share runs on the pool and none on this thread. Up to Qt 6.5, QtGui
        // splits a large image conversion or smooth scale over this same pool, except on the
        // pool's own threads, so a split made on this thread would wait behind the shares; from
        // Qt 6.6 it splits them over threads of its own, and the shares keep to the pool only
        // so that every Qt draws one way. One share per thread keeps the hand-overs to one each.
        QThreadPool& pool = *QThreadPool::globalInstance();
        const auto shares = static_cast<std::size_t>(
            std::clamp<qsizetype>(pool.maxThreadCount(), 1, static_cast<qsizetype>(orders.size())));
        // Shared, as a share may still be inside release() when the wait here returns. A
        // semaphore of Qt's: MinGW's std::latch can leave a waiter asleep for good.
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
            pictures_.insert({std::move(orders[i].key), {std::move(drawn[i]), 0}});
        }
    }
    for (const PictureAhead& picture : pictures) {
        hold(picture.holder,
             KeyOf(*picture.recipe, picture.size, devicePixelRatio, picture.laidOn));
    }
}

QStringList KeptPictures::kept() const {
    QStringList kept;
    for (const auto& [key, picture] : pictures_) {
        const QString laid = key.laidOn != 0
                                 ? QStringLiteral(" on ") + QColor::fromRgba(key.laidOn).name()
                                 : QString();
        kept << QStringLiteral("%1%2 at %3x%4 x%5")
                    .arg(key.name, laid)
                    .arg(key.width)
                    .arg(key.height)
                    .arg(key.devicePixelRatio);
    }
    return kept;
}

qint64 KeptPictures::bytes() const {
    qint64 bytes = 0;
    for (const auto& [key, picture] : pictures_) {
        bytes += picture.picture.sizeInBytes();
    }
    return bytes;
}

QImage DrawnOnce(const PictureRecipe& recipe, QSizeF size, qreal devicePixelRatio, QColor laidOn) {
    KeptPictures gathered;
    return Drawn(recipe.designSize, size, devicePixelRatio,
                 recipe.gather(size, devicePixelRatio, gathered), laidOn);
}

}  // namespace tessarin
