// The program's own pictures, drawn by code for the device pixels they fill: the size they are
// shown at (logical pixels, the designed size below times the window's zoom, or any size for a
// stretched picture) times the device pixel ratio of the screen. So they stay crisp at any zoom
// and scaling; no finished picture is ever scaled. Each is a recipe, drawn by Drawn
// (assets/picture_drawing.h) and kept by its shower's KeptPictures (assets/kept_pictures.h).
#pragma once

#include <QIcon>
#include <QSizeF>

#include "assets/design_pixels.h"
#include "assets/kept_pictures.h"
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

// The face of a tile, highlighted or not (the same picture on a paler background), drawn from
// the program's own picture of its kind (assets/tile_pictures.h); null for the blank face of an
// empty cell.
const PictureRecipe* TileFace(Face face);

// The joining line's pieces: red to yellow across their thickness, stretched to length.
extern const PictureRecipe kHorizontalLine;
extern const PictureRecipe kVerticalLine;

// The countdown: the coloured frame and the black bar that grows over it.
extern const PictureRecipe kCountdownFrame;
extern const PictureRecipe kCountdownBar;

// The start button, plain and pointed at.
extern const PictureRecipe kStartButton;
extern const PictureRecipe kStartButtonPointedAt;

// The two link banners below the board.
extern const PictureRecipe kPartnerBanner;
extern const PictureRecipe kHomePageBanner;

// The icon of every window: it lists the 16 and 32 pixel pictures, and draws any other size
// when asked for one (the desktop entry's larger sizes).
QIcon WindowIcon();

}  // namespace tessarin
