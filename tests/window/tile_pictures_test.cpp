// The tiles' pictures are the program's own: built in, whatever fonts the system has.
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

#include "assets/kept_pictures.h"
#include "assets/pictures.h"
#include "assets/tile_pictures.h"

namespace tessarin {
namespace {

// The size of the bitmaps Noto Color Emoji holds, its only and so its largest.
constexpr QSize kEmojiBitmapSize(136, 128);

// Zooms of the game window, up to a full 3840 x 2160 screen, and the screens' ratios.
constexpr qreal kZooms[] = {1.0, 1.37, 3.1101};
constexpr qreal kRatios[] = {1.0, 1.5, 2.0};

}  // namespace

class TilePicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyKindHasAPictureOfItsOwn();
    void noEmojiFontIsOpened();
};

// Each kind's picture is the font's largest bitmap, in colour, and no two kinds share one.
void TilePicturesTest::everyKindHasAPictureOfItsOwn() {
    QSet<QByteArray> pictures;
    for (Kind kind = 1; kind <= kKindCount; ++kind) {
        const QImage& picture = TilePicture(kind);
        QCOMPARE(picture.size(), kEmojiBitmapSize);
        QVERIFY2(!picture.allGray(), qPrintable(QStringLiteral("kind %1").arg(kind)));
        pictures.insert(
            QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    QCOMPARE(pictures.size(), kKindCount);
}

// Drawing every face and both banners at every zoom and ratio opens no emoji font: on Linux a
// font Qt opens is mapped into the program's memory, so its file shows in the memory map. (Under
// Wine that map would be Wine's own, fonts it enumerates included.)
void TilePicturesTest::noEmojiFontIsOpened() {
#ifndef Q_OS_LINUX
    QSKIP("Only Linux shows the program's memory map.");
#endif
    QFile map(QStringLiteral("/proc/self/maps"));
    for (const qreal zoom : kZooms) {
        for (const qreal ratio : kRatios) {
            for (Kind kind = 1; kind <= kKindCount; ++kind) {
                for (const bool highlighted : {false, true}) {
                    QVERIFY(!DrawnOnce(*TileFace({kind, highlighted}), QSizeF(kTileFaceSize) * zoom,
                                       ratio)
                                 .isNull());
                }
            }
            for (const PictureRecipe* banner : {&kPartnerBanner, &kHomePageBanner}) {
                QVERIFY(!DrawnOnce(*banner, QSizeF(kBannerSize) * zoom, ratio).isNull());
            }
        }
    }
    QVERIFY(map.open(QIODevice::ReadOnly | QIODevice::Text));
    const QByteArray mapped = map.readAll();
    // The map names the files mapped in, Qt's own libraries among them.
    QVERIFY(mapped.contains("Qt6Gui"));
    for (const QByteArray& line : mapped.split('\n')) {
        QVERIFY2(!line.toLower().contains("emoji"), line.constData());
    }
}

}  // namespace tessarin

QTEST_MAIN(tessarin::TilePicturesTest)
#include "tile_pictures_test.moc"
