// Twips, the unit in which every window is designed and the rules compute places: 15 to a pixel
// at 96 dots per inch.
#pragma once

#include <cmath>

namespace tessarin {

// Fractional values are kept as they are so that the countdown and the path lines compute
// exactly; only the pixels a widget gets are rounded.
using Twips = double;

inline constexpr Twips kTwipsPerPixel = 15;

// A place as designed: left, top, width and height.
struct TwipsRect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    friend constexpr bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// The nearest pixel.
inline int TwipsToPixels(Twips twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

}  // namespace tessarin
