#include "assets/tile_pictures.h"

#include <QString>

#include <array>

namespace tessarin {
namespace {

using Pictures = std::array<QImage, kKindCount>;

// Premultiplied, the form the faces' painters scale and draw without converting.
Pictures Decoded() {
    Pictures pictures;
    for (Kind kind = 1; kind <= kKindCount; ++kind) {
        pictures[static_cast<std::size_t>(kind - 1)] =
            QImage(QStringLiteral(":/tiles/%1.png").arg(kind))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return pictures;
}

}  // namespace

const QImage& TilePicture(Kind kind) {
    static const Pictures pictures = Decoded();
    return pictures[static_cast<std::size_t>(kind - 1)];
}

}  // namespace tessarin
