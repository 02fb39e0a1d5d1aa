#include "window/tile_view.h"

#include "assets/pictures.h"

namespace tessarin {

TileView::TileView(ViewIndex index, QWidget* parent)
    : PictureView(nullptr, false, parent), index_(index) {}

void TileView::setFace(Face face) {
    if (face != face_) {
        face_ = face;
        update();
    }
}

QPixmap TileView::picture(QSizeF size, qreal devicePixelRatio) const {
    return TileFacePicture(face_.kind, face_.highlighted, size, devicePixelRatio);
}

}  // namespace tessarin
