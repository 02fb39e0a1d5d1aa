#include "window/picture_view.h"

#include <QPainter>

#include "companions/pointer_events.h"

namespace tessarin {

PictureView::PictureView(PictureSource picture, bool stretched, QWidget* parent)
    : QWidget(parent), picture_(picture), stretched_(stretched) {
    setFocusPolicy(Qt::NoFocus);
    OnClick(this, [this] { emit clicked(); });
}

void PictureView::setPictureSize(QSizeF size) {
    if (size != pictureSize_) {
        pictureSize_ = size;
        update();
    }
}

QColor PictureView::pictureBackground() const {
    return testAttribute(Qt::WA_OpaquePaintEvent) ? palette().color(backgroundRole())
                                                  : QColor(Qt::transparent);
}

QPixmap PictureView::picture(QSizeF size, qreal devicePixelRatio, QColor background) const {
    return picture_ != nullptr ? picture_(size, devicePixelRatio, background) : QPixmap();
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
    const QColor background = pictureBackground();
    const QPixmap shown =
        picture(stretched_ ? QSizeF(size()) : pictureSize_, devicePixelRatioF(), background);
    const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent);
    if (shown.isNull() && !opaque) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown);
    if (opaque) {
        // Nothing beneath an opaque view is painted: where its picture falls short of the view,
        // by a device pixel at some ratios, the background shows.
        const QSizeF covered = shown.deviceIndependentSize();
        if (covered.width() < width()) {
            painter.fillRect(QRectF(covered.width(), 0, width() - covered.width(), height()),
                             background);
        }
        if (covered.height() < height()) {
            painter.fillRect(
                QRectF(0, covered.height(), covered.width(), height() - covered.height()),
                background);
        }
    }
}

void PictureView::mouseMoveEvent(QMouseEvent* /*event*/) {
    emit mouseMoved();
}

}  // namespace tessarin
