#include "window/tile_view.h"

#include "assets/pictures.h"
#include "companions/pointer_events.h"

namespace tessarin {

TileView::TileView(ViewIndex index, QWidget* parent)
    : PictureView(nullptr, false, parent), index_(index) {}

// A highlight leaves the tile what it was; another kind makes it another tile.
void TileView::setFace(Face face) {
    if (face.kind != face_.kind) {
        ForgetPress(this);
    }
    if (face != face_) {
        face_ = face;
        setAttribute(Qt::WA_OpaquePaintEvent, face.kind != kEmpty);
        update();
    }
}

void TileView::setVisible(bool visible) {
    if (visible == isHidden()) {
        ForgetPress(this);
    }
    PictureView::setVisible(visible);
}

QPixmap TileView::picture(QSizeF size, qreal devicePixelRatio, QColor background) const {
    return TileFacePicture(face_.kind, face_.highlighted, size, devicePixelRatio, background);
}

}  // namespace tessarin
