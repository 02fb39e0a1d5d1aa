// The tiles' pictures: Noto Color Emoji's own bitmaps of the 36 kinds' emoji, copied out of the
// font when the program is built (assets/CMakeLists.txt) and built into it, so that every build
// shows the same pictures whatever fonts the system has.
#pragma once

#include <QImage>

#include "rules/game_state.h"

namespace tessarin {

// The picture of `kind` (1 to kKindCount) at the size the font holds it, the largest it has.
// All are decoded at the first call, once; safe on any thread.
const QImage& TilePicture(Kind kind);

}  // namespace tessarin
