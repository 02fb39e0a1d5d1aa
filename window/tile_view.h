// A tile view Image2(n): shows the face of the tile in its cell, highlighted or not, or
// nothing for an empty cell. Its face is drawn when it is painted at a size not drawn yet; after
// a change of zoom the window has every face on the board drawn ahead, before the repaint. Once
// the tiles are dealt nothing but the window's background lies beneath them, so a face is laid
// on that background when that is one solid colour. Once it shows another tile, or
// none, a quick press on it is a click of its own, never the second half of a double-click on
// the tile it showed before.
#pragma once

#include "rules/window_ops.h"
#include "window/picture_view.h"

namespace tessarin {

class TileView final : public PictureView {
    Q_OBJECT

  public:
    TileView(ViewIndex index, KeptPictures& kept, QWidget* parent);

    ViewIndex index() const { return index_; }
    Face face() const { return face_; }
    void setFace(Face face);
    void setVisible(bool visible) override;

  private:
    ViewIndex index_;
    Face face_;
};

}  // namespace tessarin
