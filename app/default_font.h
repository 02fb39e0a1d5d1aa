// The size of the application's default font, in which the menus and message boxes speak: the
// program sets it, and the tools that lay out the game window as the program does set it too.
#pragma once

#include <QtGlobal>

namespace tessarin {

inline constexpr qreal kDefaultFontPoints = 9;

}  // namespace tessarin
