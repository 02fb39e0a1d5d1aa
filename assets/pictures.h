// The program's own pictures, drawn by code for the device pixels they fill: the size they are
// shown at (logical pixels, the designed size below times the window's zoom, or any size for a
// stretched picture) times the device pixel ratio of the screen. So they stay crisp at any zoom
// and scaling; no finished picture is ever scaled. Every picture is kept at the last size it
// was drawn at. The sizes below are the designed sizes in logical pixels.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QSizeF>

#include "rules/game_state.h"
#include "rules/window_ops.h"

namespace tessarin {

inline constexpr QSize kTileFaceSize{40, 50};
inline constexpr QSize kHorizontalLineSize{8, 7};
inline constexpr QSize kVerticalLineSize{7, 8};
inline constexpr QSize kCountdownFrameSize{306, 21};
inline constexpr QSize kCountdownBarSize{43, 16};
inline constexpr QSize kStartPictureSize{205, 89};
inline constexpr QSize kStartPointedAtSize{215, 89};
inline constexpr QSize kBannerSize{460, 89};

// How the tile faces show their kinds: colour emoji when the emoji font is installed,
// otherwise drawn symbols, so a tile is never blank and never a box.
enum class TileArt { Emoji, DrawnSymbol };
TileArt AvailableTileArt();

// The face of tile kind 1..36, or its highlighted face (the same picture on a paler
// background). Kind 0 gives a null pixmap: the blank face of an empty cell.
QPixmap TileFacePicture(Kind kind, bool highlighted, QSizeF size, qreal devicePixelRatio);
QPixmap TileFacePicture(Kind kind, bool highlighted, QSizeF size, qreal devicePixelRatio,
                        TileArt art);
// The same at the designed size.
QPixmap TileFacePicture(Kind kind, bool highlighted, qreal devicePixelRatio);
QPixmap TileFacePicture(Kind kind, bool highlighted, qreal devicePixelRatio, TileArt art);

// The joining line's pieces: red to yellow across their thickness, stretched to length.
QPixmap HorizontalLinePicture(QSizeF size, qreal devicePixelRatio);
QPixmap VerticalLinePicture(QSizeF size, qreal devicePixelRatio);

// The countdown: the coloured frame and the black bar that grows over it.
QPixmap CountdownFramePicture(QSizeF size, qreal devicePixelRatio);
QPixmap CountdownBarPicture(QSizeF size, qreal devicePixelRatio);

// The start button, plain and pointed at.
QPixmap StartPicture(QSizeF size, qreal devicePixelRatio);
QPixmap StartPointedAtPicture(QSizeF size, qreal devicePixelRatio);

// The two link banners below the board.
QPixmap PartnerBannerPicture(QSizeF size, qreal devicePixelRatio);
QPixmap HomePageBannerPicture(QSizeF size, qreal devicePixelRatio);

// Draws the tile faces among `faces` at `faceSize` and the two banners at `bannerSize` side by
// side on the idle cores and keeps them, so that their views find them drawn: after a change of
// zoom every one of them must be drawn anew at once.
void DrawBoardPicturesTogether(const QList<Face>& faces, QSizeF faceSize, QSizeF bannerSize,
                               qreal devicePixelRatio);

// The bytes of the pictures kept for painting again.
qint64 KeptPictureBytes();

// The icon of every window: it lists the 16 and 32 pixel pictures, and draws any other size
// when asked for one (the desktop entry's larger sizes).
QIcon WindowIcon();

}  // namespace tessarin
