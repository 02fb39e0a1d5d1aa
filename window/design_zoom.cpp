/*
 * Derives one zoom and a centred origin from the client size, then maps twips places through that
 * pair.
 */
#include "window/design_zoom.h"

#include <algorithm>
#include <cmath>

namespace tessarin {

DesignZoom DesignZoom::Fitting(QSize client) {
    const double zoom = std::min(client.width() * kTwipsPerPixel / kDesignWidth,
                                 client.height() * kTwipsPerPixel / kDesignHeight);
    // Halving drops the remainder: 7 spare pixels leave 3 before the design, 4 after.
    const QPoint origin((client.width() - PixelEdge(kDesignWidth, zoom)) / 2,
                        (client.height() - PixelEdge(kDesignHeight, zoom)) / 2);
    return {zoom, origin};
}

// Rounded up, since a fraction cut off would make Fitting return a smaller zoom.
QSize DesignZoom::ClientAt(double zoom) {
    return {static_cast<int>(std::ceil(PixelLength(kDesignWidth, zoom))),
            static_cast<int>(std::ceil(PixelLength(kDesignHeight, zoom)))};
}

QRect DesignZoom::rect(const TwipsRect& place) const {
    return PixelPlace(place, zoom_, origin_);
}

QSizeF DesignZoom::size(const TwipsRect& place) const {
    return PixelSize(place, zoom_);
}

}  // namespace tessarin
