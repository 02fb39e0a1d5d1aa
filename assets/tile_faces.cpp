// The 36 tile faces and their highlighted forms: the kind's picture on a framed tile whose tint
// tells the kinds apart as well.
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QTransform>

#include <array>
#include <cmath>

#include "assets/kept_pictures.h"
#include "assets/picture_drawing.h"
#include "assets/pictures.h"
#include "assets/tile_pictures.h"

namespace tessarin {
namespace {

constexpr qreal kGoldenAngle = 137.508;
constexpr QRectF kTileBody{0.5, 0.5, 37.0, 47.0};
constexpr QPointF kTileDepth{2.0, 2.0};
constexpr qreal kCornerRadius = 4.0;
// The picture's height in designed pixels: the emoji's line height in a font of 28 pixels.
constexpr qreal kPictureHeight = 28.0;
constexpr QColor kLightFromAbove{255, 255, 255, 56};

// Neighbouring kinds get far-apart hues.
QColor TintOf(Kind kind, bool highlighted) {
    const auto hue = static_cast<float>(std::fmod(kind * kGoldenAngle, 360.0) / 360.0);
    return highlighted ? QColor::fromHslF(hue, 0.45F, 0.94F) : QColor::fromHslF(hue, 0.55F, 0.66F);
}

// The tile's body in its kind's tint, with its shadow.
void PaintTileBody(QPainter& painter, QColor tint) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint.darker(170));
    painter.drawRoundedRect(kTileBody.translated(kTileDepth), kCornerRadius, kCornerRadius);
    painter.setBrush(tint);
    painter.drawRoundedRect(kTileBody, kCornerRadius, kCornerRadius);
}

// The light and the rims over the body: the same on every tile of one look.
void PaintTileFinish(QPainter& painter, bool highlighted) {
    const QColor outline = highlighted ? QColor(0xe0, 0x9a, 0x00) : QColor(0x3a, 0x2c, 0x20);
    // Light from above, the same gradient on every tile: Qt keeps each gradient it fills in a
    // cache, 12 KiB apiece, and one per tint would put 72 there.
    QLinearGradient light(kTileBody.topLeft(), kTileBody.bottomLeft());
    light.setColorAt(0.0, kLightFromAbove);
    light.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawRoundedRect(kTileBody, kCornerRadius, kCornerRadius);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, highlighted ? 2.0 : 1.0));
    painter.drawRoundedRect(kTileBody, kCornerRadius, kCornerRadius);
    painter.setPen(QPen(QColor(255, 255, 255, 140), 1.0));
    painter.drawRoundedRect(kTileBody.adjusted(2.5, 2.5, -2.5, -2.5), 2.5, 2.5);
}

// The finish of PaintTileFinish drawn once for the 36 faces of one look at one size, and laid
// over each face's body, pixel on pixel: the rims' curves are the dearest part of a face to
// draw. `size` and `devicePixelRatio` are the face's.
QImage TileFinish(bool highlighted, QSizeF size, qreal devicePixelRatio, KeptPictures& kept) {
    static const std::array<PictureRecipe, 2> finishes = {
        PlainRecipe(QStringLiteral("face/finish/n"), kTileFaceSize, Opacity::SeeThrough,
                    [](QPainter& painter) { PaintTileFinish(painter, false); }),
        PlainRecipe(QStringLiteral("face/finish/h"), kTileFaceSize, Opacity::SeeThrough,
                    [](QPainter& painter) { PaintTileFinish(painter, true); }),
    };
    // Each look's finish holds itself, at the size of the faces last gathered.
    const PictureRecipe& finish = finishes[highlighted];
    return kept.shown(&finish, finish, size, devicePixelRatio);
}

// Everything a face is painted from, gathered where kept pictures may be used, so that the
// face itself can be painted on any thread.
struct GatheredFace {
    QColor tint;
    QImage finish;    // the finish at the face's size
    qreal scale = 0;  // device pixels per designed pixel of the face
    QImage picture;   // the kind's picture, as large as it comes
};

GatheredFace GatherFace(Face face, QSizeF size, qreal devicePixelRatio, KeptPictures& kept) {
    return {TintOf(face.kind, face.highlighted),
            TileFinish(face.highlighted, size, devicePixelRatio, kept),
            devicePixelRatio * size.width() / kTileFaceSize.width(), TilePicture(face.kind)};
}

// The kind's picture scaled down to the canvas's resolution from its full size, so it is as
// sharp as the canvas allows at every zoom. Centred on the tile, on whole device pixels.
void PaintPicture(QPainter& painter, const GatheredFace& gathered) {
    const qreal scale = gathered.scale * kPictureHeight / gathered.picture.height();
    QImage picture =
        gathered.picture.transformed(QTransform::fromScale(scale, scale), Qt::SmoothTransformation);
    picture.setDevicePixelRatio(painter.device()->devicePixelRatioF());
    const QSizeF designed = QSizeF(picture.size()) / gathered.scale;
    DrawPixelForPixel(
        painter, kTileBody.center() - QPointF(designed.width(), designed.height()) / 2.0, picture);
}

// Safe on any thread.
void PaintFace(QPainter& painter, const GatheredFace& gathered) {
    PaintTileBody(painter, gathered.tint);
    DrawPixelForPixel(painter, QPointF(0, 0), gathered.finish);
    PaintPicture(painter, gathered);
}

// Kinds 1..36 have faces; an empty cell's view is blank.
bool HasFace(Kind kind) {
    return kind >= 1 && kind <= kKindCount;
}

QString FaceName(Face face) {
    return QStringLiteral("face/%1/%2").arg(face.kind).arg(face.highlighted ? 'h' : 'n');
}

PictureRecipe FaceRecipe(Face face) {
    return {FaceName(face), kTileFaceSize, Opacity::SeeThrough,
            [=](QSizeF size, qreal devicePixelRatio, KeptPictures& kept) -> Painter {
                return [gathered = GatherFace(face, size, devicePixelRatio, kept)](
                           QPainter& painter) { PaintFace(painter, gathered); };
            }};
}

// Every face, by kind and look.
using FaceRecipes = std::array<std::array<PictureRecipe, 2>, kKindCount>;

FaceRecipes AllFaceRecipes() {
    FaceRecipes recipes;
    for (Kind kind = 1; kind <= kKindCount; ++kind) {
        for (const bool highlighted : {false, true}) {
            recipes[static_cast<std::size_t>(kind - 1)][highlighted] =
                FaceRecipe({kind, highlighted});
        }
    }
    return recipes;
}

}  // namespace

const PictureRecipe* TileFace(Face face) {
    if (!HasFace(face.kind)) {
        return nullptr;
    }
    static const FaceRecipes recipes = AllFaceRecipes();
    return &recipes[static_cast<std::size_t>(face.kind - 1)][face.highlighted];
}

}  // namespace tessarin
