// The program's own pictures and fonts.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/fonts.h"
#include "assets/picture_drawing.h"
#include "assets/pictures.h"
#include "tests/window/source_over.h"

namespace tessarin {
namespace {

QImage ImageOf(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// The face of `kind` at `size`.
QImage FacePicture(Kind kind, bool highlighted, QSizeF size, qreal ratio) {
    return DrawnOnce(*TileFace({kind, highlighted}), size, ratio);
}

// Mean difference per channel of two images of one size, 0..255.
double MeanDifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            total += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                     std::abs(p.blue() - q.blue());
        }
    }
    return total / (3.0 * a.width() * a.height());
}

// The tile's background near its bottom left corner, inside the frame and below the picture.
// Whether any pixel of a picture is neither transparent nor grey.
bool HasColour(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.alpha() > 0 && pixel.hslSaturation() > 0) {
                return true;
            }
        }
    }
    return false;
}

// The smallest rectangle that holds every pixel of `picture` that is not see-through.
QRect InkOf(const QImage& picture) {
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) > 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Below this mean difference per channel, a face shows the emoji as text drawn with the emoji
// font shows it: both are scaled from the same bitmap, but apart, and may differ a little.
constexpr double kSameEmoji = 12.0;

// How far a face (40 x 50 at ratio 1) is from showing `emoji`, drawn as text on a see-through
// image, in the middle of the tile's body (19, 24): the mean difference per channel over the
// emoji's opaque pixels, at the best of the places a pixel either way of the middle.
double EmojiDifference(const QImage& face, const QImage& emoji) {
    const QRect ink = InkOf(emoji);
    const QPoint middle = QPoint(19, 24) - QPoint(ink.width() / 2, ink.height() / 2);
    double best = 255;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint offset = middle + QPoint(dx, dy) - ink.topLeft();
            double total = 0;
            int pixels = 0;
            for (int y = ink.top(); y <= ink.bottom(); ++y) {
                for (int x = ink.left(); x <= ink.right(); ++x) {
                    const QColor drawn = emoji.pixelColor(x, y);
                    if (drawn.alpha() < 255) {
                        continue;
                    }
                    const QColor shown = face.pixelColor(QPoint(x, y) + offset);
                    total += std::abs(drawn.red() - shown.red()) +
                             std::abs(drawn.green() - shown.green()) +
                             std::abs(drawn.blue() - shown.blue());
                    ++pixels;
                }
            }
            best = std::min(best, total / (3.0 * std::max(pixels, 1)));
        }
    }
    return best;
}

double BackgroundLightness(const QImage& face) {
    const qreal ratio = face.devicePixelRatio();
    return face.pixelColor(static_cast<int>(5 * ratio), static_cast<int>(43 * ratio)).lightnessF();
}

// Zooms of the game window (its design, 1920x1080, 3840x2160, a fraction) and screen ratios.
void AddZoomsAndRatios() {
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("designed size") << 1.0 << 1.0;
    QTest::newRow("1920x1080") << 1.5242 << 1.0;
    QTest::newRow("3840x2160") << 3.1101 << 1.0;
    QTest::newRow("fractional zoom") << 1.37 << 1.0;
    QTest::newRow("fractional zoom, ratio 2") << 1.37 << 2.0;
}

}  // namespace

class AssetsTest : public QObject {
    Q_OBJECT

  private slots:
    void tileFacesAreDistinctAndCrisp_data();
    void tileFacesAreDistinctAndCrisp();
    void facesShowTheEmojiFontsOwnPictures();
    void blankFaceOfAnEmptyCell();
    void controlPicturesHaveTheirSizesAndColours();
    void zoomedPicturesFillTheirDevicePixels();
    void bannerTilesAreTheBoardsFacesOnWholePixels_data();
    void bannerTilesAreTheBoardsFacesOnWholePixels();
    void bannersCarryTheirHeadlinesWhole_data();
    void bannersCarryTheirHeadlinesWhole();
    void picturesLaidOnTheBoardAreHowTheyShowThere_data();
    void picturesLaidOnTheBoardAreHowTheyShowThere();
    void picturesDrawnTogetherAreThePicturesDrawnAlone_data();
    void picturesDrawnTogetherAreThePicturesDrawnAlone();
    void picturesAreKeptWhileTheirViewsShowThem();
    void windowIconHasTheSmallSizes();
    void chineseFontsFallBackToInstalledFonts();
    void boldIsDrawnFromTheRegularFace();
};

void AssetsTest::tileFacesAreDistinctAndCrisp_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        QTest::addRow("at %g", ratio) << ratio;
    }
}

// Drawn at the screen's ratio, every face differs clearly from every other, and its
// highlighted form shows the same picture on a clearly paler background.
void AssetsTest::tileFacesAreDistinctAndCrisp() {
    QFETCH(qreal, ratio);
    QList<QImage> faces;
    for (Kind kind = 1; kind <= kKindCount; ++kind) {
        const QImage face = FacePicture(kind, false, kTileFaceSize, ratio);
        const QImage highlighted = FacePicture(kind, true, kTileFaceSize, ratio);
        QCOMPARE(face.deviceIndependentSize(), QSizeF(kTileFaceSize));
        QCOMPARE(face.size(), QSize(std::ceil(40 * ratio), std::ceil(50 * ratio)));
        QCOMPARE(highlighted.size(), face.size());
        const QImage normalImage = ImageOf(face);
        const QImage highlightedImage = ImageOf(highlighted);
        QVERIFY2(BackgroundLightness(highlightedImage) > BackgroundLightness(normalImage) + 0.15,
                 qPrintable(QStringLiteral("kind %1").arg(kind)));
        faces << normalImage;
    }
    for (int a = 0; a < faces.size(); ++a) {
        for (int b = a + 1; b < faces.size(); ++b) {
            QVERIFY2(MeanDifference(faces[a], faces[b]) > 8.0,
                     qPrintable(QStringLiteral("kinds %1 and %2").arg(a + 1).arg(b + 1)));
        }
    }
}

// The faces show Noto Color Emoji's own pictures: where the system has that font and draws it
// in colour, the apple's face shows the apple as text drawn with the font shows it. The game
// itself never asks for the font; only this comparison does.
void AssetsTest::facesShowTheEmojiFontsOwnPictures() {
    QFont emoji(QStringLiteral("Noto Color Emoji"));
    emoji.setPixelSize(28);
    emoji.setStyleStrategy(QFont::NoFontMerging);
    QImage text(40, 40, QImage::Format_ARGB32_Premultiplied);
    text.fill(Qt::transparent);
    QPainter painter(&text);
    painter.setFont(emoji);
    painter.drawText(text.rect(), Qt::AlignCenter, QString::fromUcs4(U"\U0001F34E", 1));
    painter.end();
    if (!HasColour(text)) {
        QSKIP("Noto Color Emoji is not here to compare with, or not drawn in colour.");
    }
    // The apple's face shows the apple as that text shows it, in the middle of the tile; the
    // banana's face does not.
    const auto difference = [&](Kind kind) {
        return EmojiDifference(ImageOf(FacePicture(kind, false, kTileFaceSize, 1.0)),
                               ImageOf(text));
    };
    const double apple = difference(1);
    QVERIFY2(apple < kSameEmoji, qPrintable(QString::number(apple)));
    const double banana = difference(2);
    QVERIFY2(banana > 2 * kSameEmoji, qPrintable(QString::number(banana)));
}

void AssetsTest::blankFaceOfAnEmptyCell() {
    QCOMPARE(TileFace(Face::Blank()), nullptr);
    QCOMPARE(TileFace(Face::Highlighted(kEmpty)), nullptr);
}

void AssetsTest::controlPicturesHaveTheirSizesAndColours() {
    const auto colourAt = [](const QImage& picture, int x, int y) {
        return picture.pixelColor(x, y);
    };
    const QImage frame = DrawnOnce(kCountdownFrame, kCountdownFrameSize, 1.0);
    QCOMPARE(frame.size(), QSize(306, 21));
    QCOMPARE(colourAt(frame, 0, 10), QColor(Qt::black));
    QVERIFY(colourAt(frame, 3, 10).red() > 200 && colourAt(frame, 3, 10).green() < 40);
    QVERIFY(colourAt(frame, 153, 10).red() > 200 && colourAt(frame, 153, 10).green() > 200);
    QVERIFY(colourAt(frame, 302, 10).green() > 150 && colourAt(frame, 302, 10).red() < 40);

    // The bar starts two thirds of a pixel wide and grows over the frame.
    QCOMPARE(DrawnOnce(kCountdownBar, kCountdownBarSize, 1.0).size(), QSize(1, 16));
    const QImage bar = DrawnOnce(kCountdownBar, QSizeF(43, 16), 1.0);
    QCOMPARE(colourAt(bar, 20, 8), QColor(Qt::black));

    const QImage across = DrawnOnce(kHorizontalLine, kHorizontalLineSize, 1.0);
    QCOMPARE(across.size(), QSize(56, 7));
    QVERIFY(colourAt(across, 4, 0).red() > 200 && colourAt(across, 4, 0).green() < 60);
    QVERIFY(colourAt(across, 4, 6).red() > 200 && colourAt(across, 4, 6).green() > 190);
    const QImage down = DrawnOnce(kVerticalLine, kVerticalLineSize, 1.0);
    QCOMPARE(down.size(), QSize(7, 40));
    QVERIFY(colourAt(down, 0, 4).green() < 60 && colourAt(down, 6, 4).green() > 190);

    const QImage start = DrawnOnce(kStartButton, kStartPictureSize, 1.0);
    const QImage pointed = DrawnOnce(kStartButtonPointedAt, kStartPointedAtSize, 1.0);
    QCOMPARE(start.size(), QSize(205, 89));
    QCOMPARE(pointed.size(), QSize(215, 89));
    QCOMPARE(colourAt(start, 1, 1), QColor(Qt::black));
    const QColor buttonBody = colourAt(start, 30, 60);
    QVERIFY(buttonBody.red() > 120 && buttonBody.green() < 60);
    // The rim of the pointed-at look is the brighter one.
    QVERIFY(colourAt(pointed, 100, 9).lightness() > colourAt(start, 100, 9).lightness() + 60);

    QCOMPARE(DrawnOnce(kPartnerBanner, kBannerSize, 1.0).size(), QSize(460, 89));
    QCOMPARE(DrawnOnce(kHomePageBanner, kBannerSize, 1.0).size(), QSize(460, 89));
    QVERIFY(DrawnOnce(kPartnerBanner, kBannerSize, 1.0) !=
            DrawnOnce(kHomePageBanner, kBannerSize, 1.0));
    QCOMPARE(DrawnOnce(kPartnerBanner, kBannerSize, 2.0).size(), QSize(920, 178));
}

// A zoomed picture is drawn for the device pixels it covers: its size times the ratio, the
// partial pixel included.
void AssetsTest::zoomedPicturesFillTheirDevicePixels() {
    QCOMPARE(DrawnOnce(kStartButton, QSizeF(kStartPictureSize) * 1.5, 2.0).size(), QSize(615, 267));
    QCOMPARE(FacePicture(1, false, QSizeF(27.5, 34.4), 1.0).size(), QSize(28, 35));
    QCOMPARE(DrawnOnce(kStartButton, QSizeF(kStartPictureSize) * 1.5, 2.0).devicePixelRatio(), 2.0);
    // A size a rounding error past a whole pixel is that pixel, not one more.
    QCOMPARE(FacePicture(1, false, QSizeF(124.000000001, 155.0), 1.0).size(), QSize(124, 155));
}

void AssetsTest::bannerTilesAreTheBoardsFacesOnWholePixels_data() {
    AddZoomsAndRatios();
}

// The partner banner's first tile, the panda, is the board's own panda face at the banner's
// zoom, pixel for pixel wherever the face is opaque: neither drawn apart nor blurred across
// pixels. It lies at (310, 19.5) designed pixels in the banner.
void AssetsTest::bannerTilesAreTheBoardsFacesOnWholePixels() {
    QFETCH(qreal, zoom);
    QFETCH(qreal, ratio);
    constexpr Kind kPanda = 14;
    const QImage banner = ImageOf(DrawnOnce(kPartnerBanner, QSizeF(kBannerSize) * zoom, ratio));
    const QImage face = ImageOf(FacePicture(kPanda, false, QSizeF(kTileFaceSize) * zoom, ratio));
    const QPoint place(static_cast<int>(std::round(310 * zoom * ratio)),
                       static_cast<int>(std::round(19.5 * zoom * ratio)));
    int opaque = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (qAlpha(face.pixel(x, y)) == 255) {
                ++opaque;
                QCOMPARE(banner.pixel(place + QPoint(x, y)), face.pixel(x, y));
            }
        }
    }
    QVERIFY(opaque > face.width() * face.height() * 3 / 4);
}

void AssetsTest::bannersCarryTheirHeadlinesWhole_data() {
    AddZoomsAndRatios();
}

// Each banner's white headline lies whole within its frame, between its left margin and its
// tiles, centred on the banner's height: inside (18, 3)-(306, 86) designed pixels of the
// 460 x 89 banner, whose tiles begin at x = 310.
void AssetsTest::bannersCarryTheirHeadlinesWhole() {
    QFETCH(qreal, zoom);
    QFETCH(qreal, ratio);
    const qreal scale = zoom * ratio;
    const QRectF whole(18 * scale, 3 * scale, (306 - 18) * scale, (86 - 3) * scale);
    const auto tilesLeft = static_cast<int>(310 * scale);
    const QSizeF size = QSizeF(kBannerSize) * zoom;
    for (const QImage& picture :
         {DrawnOnce(kPartnerBanner, size, ratio), DrawnOnce(kHomePageBanner, size, ratio)}) {
        const QImage banner = ImageOf(picture);
        QRect ink;
        int inked = 0;
        for (int y = 0; y < banner.height(); ++y) {
            for (int x = 0; x < tilesLeft; ++x) {
                const QColor colour = banner.pixelColor(x, y);
                if (std::min({colour.red(), colour.green(), colour.blue()}) >= 235) {
                    ink |= QRect(x, y, 1, 1);
                    ++inked;
                }
            }
        }
        QVERIFY2(inked > whole.width() * whole.height() / 50,
                 qPrintable(QStringLiteral("%1 pixels of headline").arg(inked)));
        QVERIFY2(whole.contains(QRectF(ink)),
                 qPrintable(QStringLiteral("ink from (%1, %2) to (%3, %4)")
                                .arg(ink.left())
                                .arg(ink.top())
                                .arg(ink.right())
                                .arg(ink.bottom())));
        QVERIFY2(std::abs(QRectF(ink).center().y() - banner.height() / 2.0) < 4 * scale,
                 qPrintable(QStringLiteral("ink centred at y = %1").arg(QRectF(ink).center().y())));
    }
}

void AssetsTest::picturesLaidOnTheBoardAreHowTheyShowThere_data() {
    AddZoomsAndRatios();
    QTest::newRow("fractional zoom, ratio 1.25") << 1.37 << 1.25;
}

// A face or banner laid on the colour beneath the board is pixel for pixel the see-through
// picture shown there, and opaque, so that its view is copied over nothing painted beneath it.
// The see-through picture of the same recipe is kept beside it.
void AssetsTest::picturesLaidOnTheBoardAreHowTheyShowThere() {
    QFETCH(qreal, zoom);
    QFETCH(qreal, ratio);
    const QColor board(0x20, 0x30, 0x40);
    const QSizeF faceSize = QSizeF(kTileFaceSize) * zoom;
    const QSizeF bannerSize = QSizeF(kBannerSize) * zoom;
    const std::pair<const PictureRecipe*, QSizeF> pictures[] = {
        {TileFace(Face::Normal(3)), faceSize},
        {TileFace(Face::Highlighted(36)), faceSize},
        {&kPartnerBanner, bannerSize},
        {&kHomePageBanner, bannerSize},
    };
    KeptPictures kept;
    const int laidView = 0;
    const int seeThroughView = 0;
    for (const auto& [recipe, size] : pictures) {
        const QImage laid = kept.shown(&laidView, *recipe, size, ratio, board);
        QVERIFY(!laid.hasAlphaChannel());
        const QImage seeThrough = kept.shown(&seeThroughView, *recipe, size, ratio);
        QVERIFY(seeThrough.cacheKey() != laid.cacheKey());
        QCOMPARE(laid.devicePixelRatio(), ratio);
        QImage beneath(laid.size(), QImage::Format_RGB32);
        beneath.setDevicePixelRatio(ratio);
        beneath.fill(board);
        QCOMPARE(ImageOf(laid), ShownOver(seeThrough, beneath));
        QCOMPARE(kept.shown(&laidView, *recipe, size, ratio, board).cacheKey(), laid.cacheKey());
    }
}

void AssetsTest::picturesDrawnTogetherAreThePicturesDrawnAlone_data() {
    AddZoomsAndRatios();
}

// Faces, banners and the start button drawn side by side on the thread pool are the very
// pictures each would be drawn alone, and are kept as those are: for their views, in place of
// the pictures of another size, so that what is kept comes back to what drawing alone keeps. A
// face asked for by two views is drawn once. No painter touches a font, which another thread
// may use meanwhile.
void AssetsTest::picturesDrawnTogetherAreThePicturesDrawnAlone() {
    QFETCH(qreal, zoom);
    QFETCH(qreal, ratio);
    const QList<Face> faces = {Face::Normal(3), Face::Highlighted(3), Face::Normal(17),
                               Face::Highlighted(36), Face::Normal(3)};
    const QSizeF faceSize = QSizeF(kTileFaceSize) * zoom;
    const QSizeF bannerSize = QSizeF(kBannerSize) * zoom;
    const QColor board(Qt::black);
    constexpr qreal kLarger = 1.5;
    // One view per picture: the faces' views by their place in the list, the others' by their
    // recipes.
    const auto views = [&](qreal scale) {
        std::vector<PictureAhead> pictures;
        for (const Face& face : faces) {
            pictures.push_back({&face, TileFace(face), faceSize * scale, board});
        }
        for (const PictureRecipe* banner : {&kPartnerBanner, &kHomePageBanner}) {
            pictures.push_back({banner, banner, bannerSize * scale, board});
        }
        pictures.push_back(
            {&kStartButton, &kStartButton, QSizeF(kStartPictureSize) * zoom * scale, board});
        return pictures;
    };
    KeptPictures kept;
    const auto drawAll = [&](qreal scale) {
        QList<QImage> pictures;
        for (const PictureAhead& view : views(scale)) {
            pictures.append(kept.shown(view.holder, *view.recipe, view.size, ratio, view.laidOn));
        }
        return pictures;
    };
    const QList<QImage> alone = drawAll(1.0);
    const QStringList keptAlone = kept.kept();
    drawAll(kLarger);
    QVERIFY(kept.kept() != keptAlone);

    kept.drawAhead(views(1.0), ratio);
    QCOMPARE(kept.kept(), keptAlone);
    const QList<QImage> shownAfter = drawAll(1.0);
    QCOMPARE(shownAfter.size(), alone.size());
    for (qsizetype i = 0; i < alone.size(); ++i) {
        QCOMPARE(ImageOf(shownAfter[i]), ImageOf(alone[i]));
    }
}

// Two views of one recipe at two sizes keep a picture each, neither drawn again while its view
// shows it; a view that goes through many sizes keeps only the last; a picture that two views
// show stays until neither does.
void AssetsTest::picturesAreKeptWhileTheirViewsShowThem() {
    KeptPictures kept;
    const int upper = 0;
    const int lower = 0;
    const QSizeF shortPiece(56, 7);
    const QSizeF longPiece(96, 7);
    const QImage upperPicture = kept.shown(&upper, kHorizontalLine, shortPiece, 1.0);
    const QImage lowerPicture = kept.shown(&lower, kHorizontalLine, longPiece, 1.0);
    QCOMPARE(kept.shown(&upper, kHorizontalLine, shortPiece, 1.0).cacheKey(),
             upperPicture.cacheKey());
    QCOMPARE(kept.shown(&lower, kHorizontalLine, longPiece, 1.0).cacheKey(),
             lowerPicture.cacheKey());
    QCOMPARE(kept.kept().size(), 2);

    for (qreal length = 10; length < 200; length += 7.5) {
        kept.shown(&upper, kHorizontalLine, QSizeF(length, 7), 1.0);
    }
    QCOMPARE(kept.kept().size(), 2);

    QCOMPARE(kept.shown(&upper, kHorizontalLine, longPiece, 1.0).cacheKey(),
             lowerPicture.cacheKey());
    QCOMPARE(kept.kept().size(), 1);
    kept.letGo(&lower);
    QCOMPARE(kept.kept().size(), 1);
    kept.letGo(&upper);
    QCOMPARE(kept.kept(), QStringList());
}

// Windows hand every listed size to the window system, so only the two small ones are listed;
// the desktop entry's sizes are drawn when asked for.
void AssetsTest::windowIconHasTheSmallSizes() {
    const QIcon icon = WindowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
    for (const int size : {16, 32, 48, 256}) {
        const QImage picture = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(picture.size(), QSize(size, size));
        // Dark rounded square with two light tiles: the corner is see-through, the middle of
        // the left tile is light.
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
        QVERIFY(picture.pixelColor(size * 8 / 32, size * 9 / 32).lightness() > 200);
    }
}

void AssetsTest::chineseFontsFallBackToInstalledFonts() {
    const QFont hei = HeiFont(18, true);
    QCOMPARE(
        hei.families(),
        QStringList({QStringLiteral("SimHei"), QStringLiteral("Microsoft YaHei"),
                     QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")}));
    QCOMPARE(hei.pointSizeF(), 18.0);
    QVERIFY(hei.bold());
    const QFont song = SongFont(9, false);
    QCOMPARE(song.families().constFirst(), QStringLiteral("SimSun"));
    QCOMPARE(song.families().size(), 5);
    QVERIFY(!song.bold());
    for (const QFont& font : {hei, song}) {
        QVERIFY2(QFontMetrics(font).inFont(QChar(0x5F00)), qPrintable(QFontInfo(font).family()));
    }
}

// Like 黑体 and 宋体 on Windows, bold is the regular face emboldened: each family loads one face
// for all its weights, not a second font file of several megabytes.
void AssetsTest::boldIsDrawnFromTheRegularFace() {
    for (const auto& family : {HeiFont, SongFont}) {
        const QFontInfo regular(family(18, false));
        const QFontInfo bold(family(18, true));
        QCOMPARE(bold.family(), regular.family());
        QCOMPARE(bold.styleName(), regular.styleName());
        QVERIFY(bold.bold());
        QVERIFY(!regular.bold());
    }
}

}  // namespace tessarin

QTEST_MAIN(tessarin::AssetsTest)
#include "assets_test.moc"
