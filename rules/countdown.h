// The countdown bar: it grows leftward across its frame once a second, by a step that the
// chosen difficulty sets, until it passes the frame's width less a margin.
#pragma once

#include <array>

#include "rules/window_design.h"
#include "rules/window_ops.h"

namespace tessarin {

inline constexpr Twips kBarStartLeft = DesignOf(Control::Image10).place.left;
inline constexpr Twips kBarStartWidth = DesignOf(Control::Image10).place.width;
// The time is up when the bar is wider than the frame Image9 less this margin.
inline constexpr Twips kBarFrameMargin = 70;

// The bar's place, kept exactly here and pushed to Image10; the window may round what it shows
// but never what the rules count.
struct Countdown {
    Twips barLeft = kBarStartLeft;
    Twips barWidth = kBarStartWidth;
};

// The difficulty items of the game menu, a radio group, with the bar's growth per tick.
struct Difficulty {
    MenuItem item;
    Twips barStep;
};

inline constexpr std::array<Difficulty, 3> kDifficulties = {{
    {MenuItem::dif1, 15},  // 最难
    {MenuItem::dif2, 10},  // 中等
    {MenuItem::dif3, 5},   // 最易
}};

}  // namespace tessarin
