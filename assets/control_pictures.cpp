// The pictures of the game window's controls: line pieces, countdown, start button, banners.
#include <QGlyphRun>
#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>
#include <QTextLayout>

#include <array>
#include <tuple>

#include "assets/fonts.h"
#include "assets/kept_pictures.h"
#include "assets/picture_drawing.h"
#include "assets/pictures.h"

namespace tessarin {
namespace {

const QColor kLineOuter(0xff, 0x00, 0x00);
const QColor kLineInner(0xff, 0xff, 0x00);

void PaintLine(QPainter& painter, QSizeF size, Qt::Orientation across) {
    const QRectF area(QPointF(0, 0), size);
    QLinearGradient gradient(area.topLeft(),
                             across == Qt::Vertical ? area.bottomLeft() : area.topRight());
    gradient.setColorAt(0.0, kLineOuter);
    gradient.setColorAt(1.0, kLineInner);
    painter.fillRect(area, gradient);
}

void PaintCountdownFrame(QPainter& painter) {
    const QRectF area(QPointF(0, 0), kCountdownFrameSize);
    QLinearGradient colours(area.topLeft(), area.topRight());
    colours.setColorAt(0.0, QColor(0xff, 0x00, 0x00));
    colours.setColorAt(0.5, QColor(0xff, 0xff, 0x00));
    colours.setColorAt(1.0, QColor(0x00, 0xc0, 0x00));
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(colours);
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PaintCountdownBar(QPainter& painter) {
    painter.fillRect(QRectF(QPointF(0, 0), kCountdownBarSize), Qt::black);
}

// A line of bold 黑体 text as the outlines of its glyphs, one shape per glyph, in designed
// pixels from the line's top left corner, and the line's size. Taken from the font once per
// text and size, on the GUI thread; filled as shapes, it is painted with the rest of its
// picture on any thread, so no painter touches a font. Qt fills a shape the size of a glyph
// several times faster than one that spans the line.
struct TextOutline {
    QList<QPainterPath> glyphs;
    QSizeF line;
};

const TextOutline& HeiOutline(const QString& text, int pixelSize) {
    static QHash<QString, TextOutline> outlines;
    const QString key = QStringLiteral("%1 %2").arg(pixelSize).arg(text);
    if (const auto kept = outlines.constFind(key); kept != outlines.cend()) {
        return *kept;
    }
    QFont font = HeiFont(10, true);
    font.setPixelSize(pixelSize);
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    TextOutline outline{{}, QSizeF(line.naturalTextWidth(), line.height())};
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont runFont = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            QPainterPath glyph = runFont.pathForGlyph(indexes[i]);
            if (!glyph.isEmpty()) {
                glyph.translate(positions[i]);
                outline.glyphs.append(glyph);
            }
        }
    }
    return *outlines.insert(key, outline);
}

// The glyphs of `text` with its line placed in `box`: centred on the box's height, and at its
// left edge or centred across it.
QList<QPainterPath> GlyphsIn(const TextOutline& text, const QRectF& box, Qt::Alignment across) {
    const qreal left = across == Qt::AlignHCenter
                           ? box.left() + (box.width() - text.line.width()) / 2.0
                           : box.left();
    const QPointF origin(left, box.top() + (box.height() - text.line.height()) / 2.0);
    QList<QPainterPath> glyphs = text.glyphs;
    for (QPainterPath& glyph : glyphs) {
        glyph.translate(origin);
    }
    return glyphs;
}

void FillGlyphs(QPainter& painter, const QList<QPainterPath>& glyphs, QColor colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QPainterPath& glyph : glyphs) {
        painter.drawPath(glyph);
    }
}

const QString kStartCaption = QStringLiteral("开始");
constexpr int kStartCaptionPixelSize = 40;

// The button within the start picture, on black.
QRectF ButtonOf(QSizeF size) {
    return QRectF(QPointF(0, 0), size).adjusted(8, 8, -8, -8);
}

// The start button: a red rounded push-button with white 开始 on black. The pointed-at look is
// wider and has a brighter rim.
void PaintButton(QPainter& painter, QSizeF size, bool pointedAt,
                 const QList<QPainterPath>& caption) {
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::black);
    const QRectF button = ButtonOf(size);
    constexpr qreal radius = 16.0;

    QLinearGradient body(button.topLeft(), button.bottomLeft());
    body.setColorAt(0.0, pointedAt ? QColor(0xff, 0x5a, 0x4a) : QColor(0xe8, 0x2a, 0x20));
    body.setColorAt(1.0, pointedAt ? QColor(0xc8, 0x10, 0x08) : QColor(0x98, 0x00, 0x00));
    const QColor rim = pointedAt ? QColor(0xff, 0xd8, 0x40) : QColor(0x6a, 0x00, 0x00);
    painter.setPen(QPen(rim, pointedAt ? 4.0 : 3.0));
    painter.setBrush(body);
    painter.drawRoundedRect(button, radius, radius);

    const QRectF gloss = button.adjusted(6, 4, -6, -button.height() / 2);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0.0, QColor(255, 255, 255, 120));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(gloss, radius - 4, radius - 4);

    FillGlyphs(painter, caption, Qt::white);
}

// The start button's gathering: its caption's outlines, centred on the button.
PictureRecipe ButtonRecipe(QString name, QSizeF size, bool pointedAt) {
    return {std::move(name), size, Opacity::Opaque,
            [size, pointedAt](QSizeF /*shown*/, qreal /*dpr*/, KeptPictures& /*kept*/) -> Painter {
                const QList<QPainterPath> caption =
                    GlyphsIn(HeiOutline(kStartCaption, kStartCaptionPixelSize), ButtonOf(size),
                             Qt::AlignHCenter);
                return [size, pointedAt, caption](QPainter& painter) {
                    PaintButton(painter, size, pointedAt, caption);
                };
            }};
}

struct BannerLook {
    QColor from;
    QColor to;
    QColor accent;
    QString headline;
    std::array<Kind, 3> tiles;
};

// A banner carries a short headline beside three tiles of the game. Every distinct Chinese
// character drawn maps some 40 KiB of the CJK font file into memory, so the headlines keep to
// few characters beyond those the window shows anyway.
//
// A banner takes longer to draw than all the other pictures of one size together, and the
// window paints it again at every resize, so it is kept like them. Its tiles are the board's
// faces, drawn as the board draws them at the banner's zoom and laid on whole pixels, so they
// are as crisp as the board's.
constexpr qreal kBannerMargin = 18.0;
constexpr qreal kBannerTileSpacing = 46.0;
constexpr QRectF kBannerArea(QPointF(0, 0), kBannerSize);
constexpr qreal kBannerTilesLeft =
    kBannerArea.right() - kBannerMargin - kTileFaceSize.width() - kBannerTileSpacing * 2;

constexpr int kHeadlinePixelSize = 30;

// The banner's gathering: its headline's outlines and its tiles' faces.
Painter BannerPainter(const BannerLook& look, QSizeF shown, qreal dpr, KeptPictures& kept) {
    const QRectF area = kBannerArea;
    const QList<QPainterPath> headline = GlyphsIn(
        HeiOutline(look.headline, kHeadlinePixelSize),
        QRectF(kBannerMargin, 0, area.width() - kBannerMargin, area.height()), Qt::AlignLeft);
    const qreal tilesTop = (area.height() - kTileFaceSize.height()) / 2.0;
    const QSizeF faceSize(kTileFaceSize.width() * shown.width() / kBannerSize.width(),
                          kTileFaceSize.height() * shown.height() / kBannerSize.height());
    std::array<Painter, std::tuple_size_v<decltype(look.tiles)>> tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i] = TileFace(Face::Normal(look.tiles[i]))->gather(faceSize, dpr, kept);
    }
    return [=](QPainter& painter) {
        QLinearGradient background(area.topLeft(), area.topRight());
        background.setColorAt(0.0, look.from);
        background.setColorAt(1.0, look.to);
        painter.fillRect(area, background);

        QRadialGradient glow(QPointF(area.width() * 0.85, area.height() * 0.2), 120);
        glow.setColorAt(0.0, QColor(255, 255, 255, 90));
        glow.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.fillRect(area, glow);

        painter.setPen(QPen(look.accent, 3.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(1.5, 1.5, -1.5, -1.5));

        for (std::size_t i = 0; i < tiles.size(); ++i) {
            DrawPixelForPixel(
                painter,
                QPointF(kBannerTilesLeft + kBannerTileSpacing * static_cast<qreal>(i), tilesTop),
                Drawn(kTileFaceSize, faceSize, dpr, tiles[i]));
        }

        FillGlyphs(painter, headline, Qt::white);
    };
}

PictureRecipe BannerRecipe(const QString& name, const BannerLook& look) {
    return {name, kBannerSize, Opacity::Opaque,
            [&look](QSizeF size, qreal dpr, KeptPictures& kept) {
                return BannerPainter(look, size, dpr, kept);
            }};
}

// The tiles on the banners: panda, rocket and balloon; apple, frog and gift.
const BannerLook kPartnerBannerLook{QColor(0x0b, 0x3d, 0x91),
                                    QColor(0x6a, 0x1b, 0x9a),
                                    QColor(0xff, 0xd5, 0x4f),
                                    QStringLiteral("更多好玩的游戏 »"),
                                    {14, 28, 29}};
const BannerLook kHomePageBannerLook{QColor(0xb7, 0x1c, 0x1c),
                                     QColor(0xef, 0x6c, 0x00),
                                     QColor(0xff, 0xf5, 0x9d),
                                     QStringLiteral("Tessarin 主页 »"),
                                     {1, 15, 32}};

}  // namespace

const PictureRecipe kHorizontalLine =
    PlainRecipe(QStringLiteral("line/h"), kHorizontalLineSize, Opacity::Opaque,
                [](QPainter& painter) { PaintLine(painter, kHorizontalLineSize, Qt::Vertical); });
const PictureRecipe kVerticalLine =
    PlainRecipe(QStringLiteral("line/v"), kVerticalLineSize, Opacity::Opaque,
                [](QPainter& painter) { PaintLine(painter, kVerticalLineSize, Qt::Horizontal); });

const PictureRecipe kCountdownFrame = PlainRecipe(
    QStringLiteral("countdown/frame"), kCountdownFrameSize, Opacity::Opaque, PaintCountdownFrame);
const PictureRecipe kCountdownBar = PlainRecipe(QStringLiteral("countdown/bar"), kCountdownBarSize,
                                                Opacity::Opaque, PaintCountdownBar);

const PictureRecipe kStartButton =
    ButtonRecipe(QStringLiteral("start/plain"), kStartPictureSize, false);
const PictureRecipe kStartButtonPointedAt =
    ButtonRecipe(QStringLiteral("start/pointed"), kStartPointedAtSize, true);

const PictureRecipe kPartnerBanner =
    BannerRecipe(QStringLiteral("banner/partner"), kPartnerBannerLook);
const PictureRecipe kHomePageBanner =
    BannerRecipe(QStringLiteral("banner/home"), kHomePageBannerLook);

}  // namespace tessarin
