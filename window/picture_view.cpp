#include "window/picture_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace tessarin {

PictureView::PictureView(PictureSource picture, bool stretched, QWidget* parent)
    : QWidget(parent), picture_(picture), stretched_(stretched) {
    setFocusPolicy(Qt::NoFocus);
}

QPixmap PictureView::picture(qreal devicePixelRatio) const {
    return picture_ != nullptr ? picture_(devicePixelRatio) : QPixmap();
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
    const QPixmap shown = picture(devicePixelRatioF());
    if (shown.isNull()) {
        return;
    }
    QPainter painter(this);
    if (stretched_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), shown);
    } else {
        painter.drawPixmap(0, 0, shown);
    }
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void PictureView::mouseMoveEvent(QMouseEvent* /*event*/) {
    emit mouseMoved();
}

}  // namespace tessarin
