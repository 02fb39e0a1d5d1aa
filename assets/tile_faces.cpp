// The 36 tile faces and their highlighted forms: a picture on a framed tile whose tint tells
// the kinds apart as well.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <QStringList>
#include <QTransform>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "assets/kept_pictures.h"
#include "assets/picture_drawing.h"
#include "assets/pictures.h"

namespace tessarin {
namespace {

// The colour emoji fonts of Linux desktops and of Windows 10 and 11.
const QStringList kEmojiFamilies = {QStringLiteral("Noto Color Emoji"),
                                    QStringLiteral("Segoe UI Emoji")};

// One emoji per kind: twelve fruits and vegetables, twelve animals, twelve objects, chosen so
// that no two look alike at a glance.
constexpr std::array<char32_t, kKindCount> kKindEmoji = {
    U'\U0001F34E', U'\U0001F34C', U'\U0001F347', U'\U0001F349', U'\U0001F353', U'\U0001F34D',
    U'\U0001F95D', U'\U0001F34B', U'\U0001F352', U'\U0001F955', U'\U0001F33D', U'\U0001F344',
    U'\U0001F436', U'\U0001F43C', U'\U0001F438', U'\U0001F427', U'\U0001F418', U'\U0001F98B',
    U'\U0001F422', U'\U0001F419', U'\U0001F41D', U'\U0001F980', U'\U0001F433', U'\U0001F40C',
    U'\u26BD',     U'\U0001F3B8', U'\U0001F697', U'\U0001F680', U'\U0001F388', U'\U0001F511',
    U'\u23F0',     U'\U0001F381', U'\U0001F4A1', U'\U0001F302', U'\U0001F3A9', U'\u2693',
};

// Without the emoji font: nine shapes in four colours make 36 symbols.
enum class Shape { Disc, Square, Triangle, Diamond, Star, Plus, Hourglass, Heart, Bars };
constexpr int kShapeCount = 9;
constexpr std::array<QRgb, kKindCount / kShapeCount> kSymbolColours = {
    qRgb(0xd6, 0x28, 0x28), qRgb(0x1d, 0x4e, 0xd8), qRgb(0x15, 0x80, 0x3d), qRgb(0x7e, 0x22, 0xce)};

constexpr qreal kGoldenAngle = 137.508;
constexpr QRectF kTileBody{0.5, 0.5, 37.0, 47.0};
constexpr QPointF kTileDepth{2.0, 2.0};
constexpr qreal kCornerRadius = 4.0;
constexpr int kEmojiPixelSize = 28;
constexpr QColor kLightFromAbove{255, 255, 255, 56};

QFont EmojiFont() {
    QFont font;
    font.setFamilies(kEmojiFamilies);
    font.setPixelSize(kEmojiPixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QString EmojiOf(Kind kind) {
    const char32_t codePoint = kKindEmoji[static_cast<std::size_t>(kind - 1)];
    return QString::fromUcs4(&codePoint, 1);
}

// Neighbouring kinds get far-apart hues.
QColor TintOf(Kind kind, bool highlighted, TileArt art) {
    const auto hue = static_cast<float>(std::fmod(kind * kGoldenAngle, 360.0) / 360.0);
    if (art == TileArt::Emoji) {
        return highlighted ? QColor::fromHslF(hue, 0.45F, 0.94F)
                           : QColor::fromHslF(hue, 0.55F, 0.66F);
    }
    return highlighted ? QColor::fromHslF(hue, 0.30F, 0.96F) : QColor::fromHslF(hue, 0.30F, 0.74F);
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

// The colour picture of a kind's emoji as the font holds it, decoded once: the font decodes
// its compressed bitmap anew at every request for another size, and every face asks at another
// size after each change of zoom.
struct EmojiSource {
    QImage bitmap;    // the font's own bitmap, unscaled; null when the font would not give it
    qreal scale = 0;  // designed pixels per bitmap pixel at the emoji's pixel size
};

// The pixel size at which the font gives its bitmaps unscaled: the line height (ascender minus
// descender) of its first bitmap size in its colour bitmap location table, whose horizontal
// line metrics follow the table's 8-byte header and 16 bytes of that record.
int UnscaledPixelSize(const QRawFont& font) {
    constexpr int kAscenderAt = 8 + 16;
    const QByteArray table = font.fontTable("CBLC");
    if (table.size() <= kAscenderAt + 1) {
        return 0;
    }
    return static_cast<qint8>(table.at(kAscenderAt)) -
           static_cast<qint8>(table.at(kAscenderAt + 1));
}

EmojiSource LoadEmojiSource(const QRawFont& emoji, quint32 glyph) {
    const int pixelSize = UnscaledPixelSize(emoji);
    if (pixelSize <= 0) {
        return {};
    }
    QRawFont unscaled = emoji;
    unscaled.setPixelSize(pixelSize);
    const QImage bitmap = unscaled.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
    // Unscaled, the glyph is exactly as wide as its bitmap.
    if (bitmap.isNull() || unscaled.boundingRect(glyph).width() != bitmap.width()) {
        return {};
    }
    return {bitmap, emoji.boundingRect(glyph).width() / bitmap.width()};
}

// Everything a face is painted from, gathered where fonts and kept pictures may be used, so
// that the face itself can be painted on any thread.
struct GatheredFace {
    Kind kind = kEmpty;
    TileArt art = TileArt::Emoji;
    QColor tint;
    QImage finish;       // the finish at the face's size
    qreal scale = 0;     // device pixels per designed pixel of the face
    EmojiSource emoji;   // the emoji's bitmap, to be scaled to the face's pixels
    QImage scaledEmoji;  // the emoji at the face's pixels, when the font gives no bitmap
};

// The emoji's colour picture, from the font's bitmap where it gives one; otherwise scaled by
// the font itself to the face's pixels.
void GatherEmoji(GatheredFace& gathered, Kind kind) {
    static std::array<std::optional<EmojiSource>, kKindCount> sources;
    const QRawFont emoji = QRawFont::fromFont(EmojiFont());
    const QList<quint32> glyphs = emoji.glyphIndexesForString(EmojiOf(kind));
    if (glyphs.isEmpty()) {
        return;
    }
    std::optional<EmojiSource>& source = sources[static_cast<std::size_t>(kind - 1)];
    if (!source) {
        source = LoadEmojiSource(emoji, glyphs.constFirst());
    }
    gathered.emoji = *source;
    if (source->bitmap.isNull()) {
        gathered.scaledEmoji =
            emoji.alphaMapForGlyph(glyphs.constFirst(), QRawFont::PixelAntialiasing,
                                   QTransform::fromScale(gathered.scale, gathered.scale));
    }
}

GatheredFace GatherFace(Kind kind, bool highlighted, TileArt art, QSizeF size,
                        qreal devicePixelRatio, KeptPictures& kept) {
    GatheredFace gathered;
    gathered.kind = kind;
    gathered.art = art;
    gathered.tint = TintOf(kind, highlighted, art);
    gathered.finish = TileFinish(highlighted, size, devicePixelRatio, kept);
    gathered.scale = devicePixelRatio * size.width() / kTileFaceSize.width();
    if (art == TileArt::Emoji) {
        GatherEmoji(gathered, kind);
    }
    return gathered;
}

// The emoji's colour picture, at the canvas's resolution, scaled from the font's bitmap as the
// font itself scales it. Drawn as text it would be shaped first and then kept in a glyph atlas
// of 256 KiB that nothing reads again, since the face it makes is cached.
void PaintEmoji(QPainter& painter, const GatheredFace& gathered) {
    QImage picture = gathered.scaledEmoji;
    if (!gathered.emoji.bitmap.isNull()) {
        const qreal scale = gathered.scale * gathered.emoji.scale;
        picture = gathered.emoji.bitmap.transformed(QTransform::fromScale(scale, scale),
                                                    Qt::SmoothTransformation);
    }
    if (picture.isNull()) {
        return;
    }
    // Centred on the tile, on whole device pixels: the bitmap is already at the canvas's
    // resolution.
    picture.setDevicePixelRatio(painter.device()->devicePixelRatioF());
    const QSizeF designed = QSizeF(picture.size()) / gathered.scale;
    DrawPixelForPixel(
        painter, kTileBody.center() - QPointF(designed.width(), designed.height()) / 2.0, picture);
}

QPolygonF RegularPolygon(QPointF centre, qreal radius, int corners, qreal startDegrees) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const qreal angle = (startDegrees + 360.0 * i / corners) * std::numbers::pi / 180.0;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

QPolygonF StarPolygon(QPointF centre, qreal outer, qreal inner) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = (-90.0 + 36.0 * i) * std::numbers::pi / 180.0;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}

QPainterPath HeartPath(QPointF c, qreal r) {
    QPainterPath heart;
    heart.moveTo(c.x(), c.y() + r);
    heart.cubicTo(c.x() - 1.6 * r, c.y() - 0.1 * r, c.x() - 0.9 * r, c.y() - 1.3 * r, c.x(),
                  c.y() - 0.45 * r);
    heart.cubicTo(c.x() + 0.9 * r, c.y() - 1.3 * r, c.x() + 1.6 * r, c.y() - 0.1 * r, c.x(),
                  c.y() + r);
    return heart;
}

void PaintSymbol(QPainter& painter, Kind kind) {
    const auto shape = static_cast<Shape>((kind - 1) % kShapeCount);
    const QColor colour(kSymbolColours[static_cast<std::size_t>((kind - 1) / kShapeCount)]);
    const QPointF c = kTileBody.center();
    constexpr qreal r = 12.0;
    painter.setPen(QPen(colour.darker(150), 1.2));
    painter.setBrush(colour);
    switch (shape) {
        case Shape::Disc:
            painter.drawEllipse(c, r, r);
            break;
        case Shape::Square:
            painter.drawRect(QRectF(c.x() - 0.8 * r, c.y() - 0.8 * r, 1.6 * r, 1.6 * r));
            break;
        case Shape::Triangle:
            painter.drawPolygon(RegularPolygon(c + QPointF(0, 2), r * 1.1, 3, -90));
            break;
        case Shape::Diamond:
            painter.drawPolygon(RegularPolygon(c, r * 1.1, 4, -90));
            break;
        case Shape::Star:
            painter.drawPolygon(StarPolygon(c, r * 1.15, r * 0.5));
            break;
        case Shape::Plus: {
            QPainterPath plus;
            plus.setFillRule(Qt::WindingFill);
            plus.addRect(QRectF(c.x() - 0.3 * r, c.y() - r, 0.6 * r, 2 * r));
            plus.addRect(QRectF(c.x() - r, c.y() - 0.3 * r, 2 * r, 0.6 * r));
            painter.drawPath(plus.simplified());
            break;
        }
        case Shape::Hourglass:
            painter.drawPolygon(QPolygonF(
                {c + QPointF(-r, -r), c + QPointF(r, -r), c + QPointF(-r, r), c + QPointF(r, r)}));
            break;
        case Shape::Heart:
            painter.drawPath(HeartPath(c, r));
            break;
        case Shape::Bars:
            for (const qreal offset : {-0.8 * r, -0.15 * r, 0.5 * r}) {
                painter.drawRect(QRectF(c.x() - r, c.y() + offset, 2 * r, 0.4 * r));
            }
            break;
    }
}

// Whether a picture of an emoji shows colour: a font engine that cannot draw a font's colour
// glyphs gives a grey mask of them, or nothing at all.
bool ShowsColour(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) > 0 &&
                (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))) {
                return true;
            }
        }
    }
    return false;
}

// Decided by what the emoji draw as the faces draw them, not by a font's name: a system may
// have an emoji font that its font engine cannot draw (Linux's bitmap-only one under Wine).
bool EmojiFontShowsEveryKind() {
    for (Kind kind = 1; kind <= kKindCount; ++kind) {
        GatheredFace gathered;
        gathered.scale = 1.0;
        GatherEmoji(gathered, kind);
        if (!ShowsColour(gathered.emoji.bitmap.isNull() ? gathered.scaledEmoji
                                                        : gathered.emoji.bitmap)) {
            return false;
        }
    }
    return true;
}

// Safe on any thread.
void PaintFace(QPainter& painter, const GatheredFace& gathered) {
    PaintTileBody(painter, gathered.tint);
    DrawPixelForPixel(painter, QPointF(0, 0), gathered.finish);
    if (gathered.art == TileArt::Emoji) {
        PaintEmoji(painter, gathered);
    } else {
        PaintSymbol(painter, gathered.kind);
    }
}

// Kinds 1..36 have faces; an empty cell's view is blank.
bool HasFace(Kind kind) {
    return kind >= 1 && kind <= kKindCount;
}

QString FaceName(Face face, TileArt art) {
    return QStringLiteral("face/%1/%2/%3")
        .arg(art == TileArt::Emoji ? 'e' : 's')
        .arg(face.kind)
        .arg(face.highlighted ? 'h' : 'n');
}

PictureRecipe FaceRecipe(Face face, TileArt art) {
    return {FaceName(face, art), kTileFaceSize, Opacity::SeeThrough,
            [=](QSizeF size, qreal devicePixelRatio, KeptPictures& kept) -> Painter {
                return [gathered = GatherFace(face.kind, face.highlighted, art, size,
                                              devicePixelRatio, kept)](QPainter& painter) {
                    PaintFace(painter, gathered);
                };
            }};
}

// Every face of one art, by kind and look.
using FaceRecipes = std::array<std::array<PictureRecipe, 2>, kKindCount>;

FaceRecipes FaceRecipesOf(TileArt art) {
    FaceRecipes recipes;
    for (Kind kind = 1; kind <= kKindCount; ++kind) {
        for (const bool highlighted : {false, true}) {
            recipes[static_cast<std::size_t>(kind - 1)][highlighted] =
                FaceRecipe({kind, highlighted}, art);
        }
    }
    return recipes;
}

}  // namespace

TileArt AvailableTileArt() {
    static const TileArt art = EmojiFontShowsEveryKind() ? TileArt::Emoji : TileArt::DrawnSymbol;
    return art;
}

const PictureRecipe* TileFace(Face face, TileArt art) {
    if (!HasFace(face.kind)) {
        return nullptr;
    }
    static const FaceRecipes emoji = FaceRecipesOf(TileArt::Emoji);
    static const FaceRecipes symbols = FaceRecipesOf(TileArt::DrawnSymbol);
    const FaceRecipes& recipes = art == TileArt::Emoji ? emoji : symbols;
    return &recipes[static_cast<std::size_t>(face.kind - 1)][face.highlighted];
}

}  // namespace tessarin
