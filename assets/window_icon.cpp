// The icon of every window: two tiles joined by the red-to-yellow line.
#include <QIconEngine>
#include <QLinearGradient>

#include <algorithm>
#include <map>

#include "assets/picture_drawing.h"
#include "assets/pictures.h"

namespace tessarin {
namespace {

constexpr qreal kDesignSize = 32.0;

void PaintIcon(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x20, 0x28));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);

    QLinearGradient line(QPointF(0, 13.5), QPointF(0, 18.5));
    line.setColorAt(0.0, QColor(0xff, 0x00, 0x00));
    line.setColorAt(1.0, QColor(0xff, 0xff, 0x00));
    painter.setBrush(line);
    painter.drawRect(QRectF(9, 13.5, 14, 5));

    for (const qreal left : {3.0, 19.0}) {
        const QRectF tile(left, 6, 10, 20);
        painter.setBrush(QColor(0x7a, 0x5a, 0x20));
        painter.drawRoundedRect(tile.translated(1, 1), 2, 2);
        painter.setBrush(QColor(0xff, 0xf3, 0xd0));
        painter.drawRoundedRect(tile, 2, 2);
        painter.setBrush(QColor(0xd0, 0x20, 0x20));
        painter.drawEllipse(tile.center(), 3, 3);
    }
}

// Draws the icon at whatever size is asked for, when it is asked for. A window hands every
// size its icon lists to the window system, so the icon lists only the two sizes windows
// show; the larger pictures of the desktop entry are drawn only when they are exported. Each
// size drawn is kept by the icon: the window system asks for both listed sizes again and again.
class DrawnIconEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/,
               QIcon::State /*state*/) override {
        painter->drawImage(rect, picture(std::min(rect.width(), rect.height())));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return QPixmap::fromImage(picture(std::min(size.width(), size.height())));
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {QSize(16, 16), QSize(32, 32)};
    }

    QIconEngine* clone() const override { return new DrawnIconEngine; }

  private:
    QImage picture(int size) {
        if (size < 1) {
            return {};
        }
        auto [kept, isNew] = pictures_.try_emplace(size);
        if (isNew) {
            kept->second =
                Drawn(QSizeF(kDesignSize, kDesignSize), QSizeF(size, size), 1.0, PaintIcon);
        }
        return kept->second;
    }

    std::map<int, QImage> pictures_;
};

}  // namespace

QIcon WindowIcon() {
    return QIcon(new DrawnIconEngine);
}

}  // namespace tessarin
