// The one rule by which places designed in twips become logical pixels, in every window: 15
// twips to a pixel at zoom 1 (96 dots per inch), times the zoom. A place is drawn from its
// edges, each rounded to the nearest pixel (left = px(L), right = px(L + W)), never from a
// rounded width, so places that meet in twips meet in pixels. The game window lays out at its
// zoom (window/design_zoom.h); the companion windows, and the pictures' designed sizes, at 1.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSizeF>

#include <algorithm>
#include <cmath>

#include "rules/twips.h"

namespace tessarin {

inline constexpr Twips kTwipsPerPixel = 15;

// A length in logical pixels before rounding.
constexpr qreal PixelLength(Twips twips, double zoom = 1) {
    return twips * zoom / kTwipsPerPixel;
}

// A place's size in logical pixels before rounding: the size its picture is drawn at.
constexpr QSizeF PixelSize(const TwipsRect& place, double zoom = 1) {
    return {PixelLength(place.width, zoom), PixelLength(place.height, zoom)};
}

// The pixel edge nearest to an edge designed at `twips`.
inline int PixelEdge(Twips twips, double zoom = 1) {
    return static_cast<int>(std::lround(PixelLength(twips, zoom)));
}

// The pixels of a place, `origin` being the pixel of the design's top-left corner. A place of
// any size keeps at least one pixel, so a thin control such as the countdown's starting bar
// does not vanish.
inline QRect PixelPlace(const TwipsRect& place, double zoom = 1, QPoint origin = {}) {
    const auto thickness = [](int near, int far, Twips extent) {
        return extent > 0 ? std::max(far - near, 1) : far - near;
    };
    const int left = PixelEdge(place.left, zoom);
    const int top = PixelEdge(place.top, zoom);
    return {origin.x() + left, origin.y() + top,
            thickness(left, PixelEdge(place.left + place.width, zoom), place.width),
            thickness(top, PixelEdge(place.top + place.height, zoom), place.height)};
}

}  // namespace tessarin
