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

QPixmap PictureView::picture(QSizeF size, qreal devicePixelRatio) const {
    return picture_ != nullptr ? picture_(size, devicePixelRatio) : QPixmap();
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
    const QPixmap shown = picture(stretched_ ? QSizeF(size()) : pictureSize_, devicePixelRatioF());
    if (shown.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown);
}

void PictureView::mouseMoveEvent(QMouseEvent* /*event*/) {
    emit mouseMoved();
}

}  // namespace tessarin
