// The program's own pictures, drawn by code for the device pixels they fill: the size they are
// shown at (logical pixels, the designed size below times the window's zoom, or any size for a
// stretched picture) times the device pixel ratio of the screen. So they stay crisp at any zoom
// and scaling; no finished picture is ever scaled. Every picture is kept at the last size it
// was drawn at. The pictures of the game window's views take the colour they are laid on: an
// opaque one gives the picture as it shows on that colour, opaque itself (CachedPicture).
#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSizeF>

#include "assets/design_pixels.h"
#include "rules/game_state.h"
#include "rules/window_design.h"
#include "rules/window_ops.h"

namespace tessarin {

// The designed sizes in logical pixels: each picture's place at zoom 1, so that it is drawn in
// its place's proportions. A stretched picture is designed at the place of its first control.
constexpr QSizeF DesignedSize(Control control) {
    return PixelSize(DesignOf(control).place);
}

inline constexpr QSizeF kTileFaceSize = PixelSize({0, 0, kTileWidth, kTileHeight});
inline constexpr QSizeF kHorizontalLineSize = DesignedSize(Control::Image4);
inline constexpr QSizeF kVerticalLineSize = DesignedSize(Control::Image5);
inline constexpr QSizeF kCountdownFrameSize = DesignedSize(Control::Image9);
inline constexpr QSizeF kCountdownBarSize = DesignedSize(Control::Image10);
inline constexpr QSizeF kStartPictureSize = DesignedSize(Control::Image11);
inline constexpr QSizeF kStartPointedAtSize = DesignedSize(Control::Image12);
inline constexpr QSizeF kBannerSize = DesignedSize(Control::Image13);
// Both banners are drawn from one design, at their own size.
static_assert(DesignOf(Control::Image14).place.width == DesignOf(Control::Image13).place.width &&
              DesignOf(Control::Image14).place.height == DesignOf(Control::Image13).place.height);

// How the tile faces show their kinds: colour emoji when the emoji font is installed,
// otherwise drawn symbols, so a tile is never blank and never a box.
enum class TileArt { Emoji, DrawnSymbol };
TileArt AvailableTileArt();

// The face of tile kind 1..36, or its highlighted face (the same picture on a paler
// background). Kind 0 gives a null pixmap: the blank face of an empty cell.
QPixmap TileFacePicture(Kind kind, bool highlighted, QSizeF size, qreal devicePixelRatio,
                        QColor background = Qt::transparent);
QPixmap TileFacePicture(Kind kind, bool highlighted, QSizeF size, qreal devicePixelRatio,
                        TileArt art);
// The same at the designed size.
QPixmap TileFacePicture(Kind kind, bool highlighted, qreal devicePixelRatio);
QPixmap TileFacePicture(Kind kind, bool highlighted, qreal devicePixelRatio, TileArt art);

// The joining line's pieces: red to yellow across their thickness, stretched to length.
QPixmap HorizontalLinePicture(QSizeF size, qreal devicePixelRatio,
                              QColor background = Qt::transparent);
QPixmap VerticalLinePicture(QSizeF size, qreal devicePixelRatio,
                            QColor background = Qt::transparent);

// The countdown: the coloured frame and the black bar that grows over it.
QPixmap CountdownFramePicture(QSizeF size, qreal devicePixelRatio,
                              QColor background = Qt::transparent);
QPixmap CountdownBarPicture(QSizeF size, qreal devicePixelRatio,
                            QColor background = Qt::transparent);

// The start button, plain and pointed at.
QPixmap StartPicture(QSizeF size, qreal devicePixelRatio, QColor background = Qt::transparent);
QPixmap StartPointedAtPicture(QSizeF size, qreal devicePixelRatio,
                              QColor background = Qt::transparent);

// The two link banners below the board.
QPixmap PartnerBannerPicture(QSizeF size, qreal devicePixelRatio,
                             QColor background = Qt::transparent);
QPixmap HomePageBannerPicture(QSizeF size, qreal devicePixelRatio,
                              QColor background = Qt::transparent);

// Draws the tile faces among `faces` at `faceSize` and the two banners at `bannerSize`, laid on
// `boardBackground`, side by side on the idle cores and keeps them, so that their views find
// them drawn: after a change of zoom every one of them must be drawn anew at once.
void DrawBoardPicturesTogether(const QList<Face>& faces, QSizeF faceSize, QSizeF bannerSize,
                               qreal devicePixelRatio, QColor boardBackground);

// The bytes of the pictures kept for painting again.
qint64 KeptPictureBytes();

// The icon of every window: it lists the 16 and 32 pixel pictures, and draws any other size
// when asked for one (the desktop entry's larger sizes).
QIcon WindowIcon();

}  // namespace tessarin
