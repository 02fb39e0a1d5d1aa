#include "window/picture_view.h"

#include <QEvent>
#include <QPainter>

#include "companions/pointer_events.h"

namespace tessarin {
namespace {

// The one opaque colour `parent` fills its background with, or transparent when it fills it
// with anything else or not at all.
QColor SolidBackground(const QWidget* parent) {
    if (parent == nullptr || !parent->autoFillBackground() ||
        parent->testAttribute(Qt::WA_StyledBackground)) {
        return Qt::transparent;
    }
    const QBrush& brush = parent->palette().brush(parent->backgroundRole());
    return brush.style() == Qt::SolidPattern && brush.isOpaque() ? brush.color()
                                                                 : QColor(Qt::transparent);
}

}  // namespace

PictureView::PictureView(const PictureRecipe* recipe, bool stretched, Beneath beneath,
                         KeptPictures& kept, QWidget* parent)
    : QWidget(parent), recipe_(recipe), kept_(kept), stretched_(stretched), beneath_(beneath) {
    setFocusPolicy(Qt::NoFocus);
    OnClick(this, [this] { emit clicked(); });
    decideLaying();
}

PictureView::~PictureView() {
    kept_.letGo(this);
}

void PictureView::setRecipe(const PictureRecipe* recipe) {
    if (recipe != recipe_) {
        recipe_ = recipe;
        decideLaying();
        pictureChanged();
        update();
    }
}

// A shown view lets go of its old picture when it paints the new one. A hidden view lets go at
// once: it will show another picture, if any, and its old one need not be kept meanwhile.
void PictureView::pictureChanged() {
    if (isHidden() || recipe_ == nullptr) {
        kept_.letGo(this);
    }
}

// A stretched picture is drawn at the view's own size, which Qt repaints when it changes.
void PictureView::setPictureSize(QSizeF size) {
    if (size != pictureSize_) {
        pictureSize_ = size;
        pictureChanged();
        if (!stretched_) {
            update();
        }
    }
}

PictureAhead PictureView::ahead() const {
    return {this, recipe_, stretched_ ? QSizeF(size()) : pictureSize_, laidOn_};
}

// A view is opaque when its picture is laid on the one colour beneath it, or when an opaque
// picture is stretched over the whole view, whatever lies beneath.
void PictureView::decideLaying() {
    laidOn_ = recipe_ != nullptr && beneath_ == Beneath::Background
                  ? SolidBackground(parentWidget())
                  : QColor(Qt::transparent);
    const bool coversItself =
        recipe_ != nullptr && recipe_->opacity == Opacity::Opaque && stretched_;
    setAttribute(Qt::WA_OpaquePaintEvent, isLaid() || coversItself);
}

bool PictureView::isLaid() const {
    return laidOn_.alpha() == 255;
}

// What lies beneath changes with the parent's colours and style, and with the parent.
bool PictureView::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::Polish:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::ParentChange:
            decideLaying();
            break;
        default:
            break;
    }
    return handled;
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
    const PictureAhead shown = ahead();
    if (shown.recipe == nullptr) {
        return;
    }
    const QImage picture =
        kept_.shown(this, *shown.recipe, shown.size, devicePixelRatioF(), shown.laidOn);
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
    if (isLaid()) {
        // Nothing beneath a laid view is painted: where its picture falls short of the view, by
        // a device pixel at some ratios, the colour it is laid on shows.
        const QSizeF covered = picture.deviceIndependentSize();
        if (covered.width() < width()) {
            painter.fillRect(QRectF(covered.width(), 0, width() - covered.width(), height()),
                             laidOn_);
        }
        if (covered.height() < height()) {
            painter.fillRect(
                QRectF(0, covered.height(), covered.width(), height() - covered.height()), laidOn_);
        }
    }
}

void PictureView::mouseMoveEvent(QMouseEvent* /*event*/) {
    emit mouseMoved();
}

}  // namespace tessarin
