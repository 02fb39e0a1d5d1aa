// The zoom at which the game window shows its design.
//
// The whole design is laid out at one zoom z that fits it into the client area below the menu
// bar, and centred there:
//   z      = min(client width / design width, client height / design height)
//   pixel  = origin + round(twips * z / 15)
// A place is drawn from its edges (assets/design_pixels.h), so places that meet in twips meet
// in pixels at every zoom. The rules keep reading and writing exact twips.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include "assets/design_pixels.h"
#include "rules/twips.h"
#include "rules/window_design.h"

namespace tessarin {

// The design's extent: the controls' bounds, with the margin they keep from the left and top
// edges kept on the right and below too, which keeps the banners off the window's edge.
inline constexpr TwipsRect kControlsBounds = ControlsBounds();
inline constexpr Twips kDesignWidth =
    kControlsBounds.left + kControlsBounds.width + kControlsBounds.left;
inline constexpr Twips kDesignHeight =
    kControlsBounds.top + kControlsBounds.height + kControlsBounds.top;

// Below this the tiles' pictures become too small to tell apart.
inline constexpr double kSmallestZoom = 0.5;

class DesignZoom {
  public:
    // The design at its own size in the top-left corner: z = 1.
    DesignZoom() = default;

    // The largest zoom at which the design fits `client`, centred in it.
    static DesignZoom Fitting(QSize client);

    // The client area that shows the design at `zoom` with no margin left over.
    static QSize ClientAt(double zoom);

    double zoom() const { return zoom_; }
    QPoint origin() const { return origin_; }

    int x(Twips left) const { return origin_.x() + PixelEdge(left, zoom_); }
    int y(Twips top) const { return origin_.y() + PixelEdge(top, zoom_); }

    // The pixels of a place. A place of any size keeps at least one pixel, so a thin control
    // such as the countdown's starting bar does not vanish.
    QRect rect(const TwipsRect& place) const;

    // A place's size in logical pixels before rounding: the size its picture is drawn at.
    QSizeF size(const TwipsRect& place) const;

  private:
    DesignZoom(double zoom, QPoint origin) : zoom_(zoom), origin_(origin) {}

    double zoom_ = 1;
    QPoint origin_;
};

}  // namespace tessarin
