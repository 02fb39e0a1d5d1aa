#include "window/tile_view.h"

#include "assets/pictures.h"
#include "companions/pointer_events.h"

namespace tessarin {

TileView::TileView(ViewIndex index, KeptPictures& kept, QWidget* parent)
    : PictureView(nullptr, false, Beneath::Background, kept, parent), index_(index) {}

// A highlight leaves the tile what it was; another kind makes it another tile.
void TileView::setFace(Face face) {
    if (face.kind != face_.kind) {
        ForgetPress(this);
    }
    if (face != face_) {
        face_ = face;
        setRecipe(TileFace(face));
    }
}

void TileView::setVisible(bool visible) {
    if (visible == isHidden()) {
        ForgetPress(this);
    }
    PictureView::setVisible(visible);
}

}  // namespace tessarin
