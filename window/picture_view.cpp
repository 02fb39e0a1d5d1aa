#include "window/picture_view.h"

#include <QPainter>

#include "companions/pointer_events.h"

namespace tessarin {

PictureView::PictureView(PictureSource picture, bool stretched, QWidget* parent)
    : QWidget(parent), picture_(picture), stretched_(stretched) {
    setFocusPolicy(Qt::NoFocus);
    OnClick(this, [this] { emit clicked(); });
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

void PictureView::mouseMoveEvent(QMouseEvent* /*event*/) {
    emit mouseMoved();
}

}  // namespace tessarin
