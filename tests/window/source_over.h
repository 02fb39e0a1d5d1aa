// How a see-through picture shows over what lies beneath it, worked out pixel by pixel, for the
// tests that check the pictures laid on a colour and the views that show them.
#pragma once

#include <QImage>

namespace tessarin {

// `picture` (see-through) shown over the opaque `beneath` from their top-left corners, by the
// rule of source over with premultiplied alpha: each channel is the picture's plus the share of
// the one beneath that the picture's alpha leaves, x * a / 255 rounded as Qt's raster blend
// rounds it. Where the picture does not reach, `beneath` shows; the result has its size.
inline QImage ShownOver(const QImage& picture, const QImage& beneath) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage under = beneath.convertToFormat(QImage::Format_RGB32);
    const auto over = [](int on, int under, int alpha) {
        const int share = under * (255 - alpha);
        return on + ((share + (share >> 8) + 0x80) >> 8);
    };
    QImage shown(under.size(), QImage::Format_ARGB32);
    shown.setDevicePixelRatio(under.devicePixelRatio());
    for (int y = 0; y < under.height(); ++y) {
        const auto* on =
            reinterpret_cast<const QRgb*>(y < source.height() ? source.constScanLine(y) : nullptr);
        const auto* below = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        for (int x = 0; x < under.width(); ++x) {
            const QRgb p = on != nullptr && x < source.width() ? on[x] : 0;
            const QRgb b = below[x];
            const int alpha = qAlpha(p);
            shown.setPixel(x, y,
                           qRgb(over(qRed(p), qRed(b), alpha), over(qGreen(p), qGreen(b), alpha),
                                over(qBlue(p), qBlue(b), alpha)));
        }
    }
    return shown;
}

}  // namespace tessarin
