// Twips, the unit in which every window is designed and the rules compute places: 1440 to an
// inch. The rules never see pixels; the windows turn twips into pixels at their zoom.
#pragma once

namespace tessarin {

// Fractional values are kept as they are so that the countdown and the path lines compute
// exactly; only the pixels a widget gets are rounded.
using Twips = double;

// A place as designed: left, top, width and height.
struct TwipsRect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    friend constexpr bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

}  // namespace tessarin
