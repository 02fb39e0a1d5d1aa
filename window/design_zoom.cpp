#include "window/design_zoom.h"

#include <algorithm>
#include <cmath>

namespace tessarin {
namespace {

int PixelsAt(double zoom, Twips twips) {
    return static_cast<int>(std::lround(twips * zoom / kTwipsPerPixel));
}

int ThicknessOf(int near, int far, Twips extent) {
    return extent > 0 ? std::max(far - near, 1) : far - near;
}

}  // namespace

DesignZoom DesignZoom::Fitting(QSize client) {
    const double zoom = std::min(client.width() * kTwipsPerPixel / kDesignWidth,
                                 client.height() * kTwipsPerPixel / kDesignHeight);
    const QPoint origin((client.width() - PixelsAt(zoom, kDesignWidth)) / 2,
                        (client.height() - PixelsAt(zoom, kDesignHeight)) / 2);
    return {zoom, origin};
}

QSize DesignZoom::ClientAt(double zoom) {
    return {static_cast<int>(std::ceil(kDesignWidth * zoom / kTwipsPerPixel)),
            static_cast<int>(std::ceil(kDesignHeight * zoom / kTwipsPerPixel))};
}

int DesignZoom::Pixels(Twips twips) const {
    return PixelsAt(zoom_, twips);
}

QRect DesignZoom::rect(const TwipsRect& place) const {
    const int left = x(place.left);
    const int top = y(place.top);
    return {left, top, ThicknessOf(left, x(place.left + place.width), place.width),
            ThicknessOf(top, y(place.top + place.height), place.height)};
}

QSizeF DesignZoom::size(const TwipsRect& place) const {
    return {place.width * zoom_ / kTwipsPerPixel, place.height * zoom_ / kTwipsPerPixel};
}

}  // namespace tessarin
