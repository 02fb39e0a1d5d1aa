// The tiles' kinds are told apart by their pictures' shapes, not by colour alone: every two
// kinds stay apart in greyscale and to viewers without one kind of cone, and a highlighted tile
// stays apart from the plain tiles of every other kind.
#include <QImage>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/kept_pictures.h"
#include "assets/pictures.h"

namespace tessarin {
namespace {

enum class Vision { Full, Greyscale, Protanopia, Deuteranopia, Tritanopia };

// A 3 x 3 matrix on linear RGB.
using ColourMatrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), "A physiologically-based model for simulation of
// color vision deficiency", at full severity.
constexpr ColourMatrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                       {0.114503, 0.786281, 0.099216},
                                       {-0.003882, -0.048116, 1.051998}}};
constexpr ColourMatrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                         {0.280085, 0.672501, 0.047413},
                                         {-0.011820, 0.042940, 0.968881}}};
constexpr ColourMatrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                       {-0.078411, 0.930809, 0.147602},
                                       {0.004733, 0.691367, 0.303900}}};
// The luminance of linear sRGB (Rec. 709) in every channel.
constexpr std::array<double, 3> kLuminance = {0.2126, 0.7152, 0.0722};
constexpr ColourMatrix kGreyscale = {{kLuminance, kLuminance, kLuminance}};
constexpr ColourMatrix kFullVision = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

constexpr ColourMatrix MatrixOf(Vision vision) {
    switch (vision) {
        case Vision::Full:
            return kFullVision;
        case Vision::Greyscale:
            return kGreyscale;
        case Vision::Protanopia:
            return kProtanopia;
        case Vision::Deuteranopia:
            return kDeuteranopia;
        case Vision::Tritanopia:
            return kTritanopia;
    }
    return kFullVision;
}

// How far apart two pictures must stay: one minus the correlation of what is seen of them.
// Pictures of one shape in other colours correlate closely whatever their colours, once those
// colours look alike; two different pictures do not.
constexpr double kLeastApart = 0.10;

double Linear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double Encoded(double linear) {
    const double clamped = std::clamp(linear, 0.0, 1.0);
    return clamped <= 0.0031308 ? clamped * 12.92 : 1.055 * std::pow(clamped, 1.0 / 2.4) - 0.055;
}

// The middle of a face inside its rims, in designed pixels: what tells the kinds apart. The
// rims, the shadow and the corners are the same on every face.
constexpr QRectF kInsideTheRims{4, 4, 30, 40};

// What a viewer with `vision` sees of the middle of an opaque face: every pixel's encoded sRGB
// channels, centred on their mean and scaled to length 1, so that the dot product of two is
// their correlation.
std::vector<double> Seen(const QImage& face, Vision vision) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> levels{};
        for (std::size_t level = 0; level < levels.size(); ++level) {
            levels[level] = Linear(static_cast<double>(level) / 255.0);
        }
        return levels;
    }();
    const ColourMatrix matrix = MatrixOf(vision);
    const qreal scale = face.width() / kTileFaceSize.width();
    const QRect middle(QPoint(static_cast<int>(std::ceil(kInsideTheRims.left() * scale)),
                              static_cast<int>(std::ceil(kInsideTheRims.top() * scale))),
                       QPoint(static_cast<int>(std::floor(kInsideTheRims.right() * scale)) - 1,
                              static_cast<int>(std::floor(kInsideTheRims.bottom() * scale)) - 1));
    const QImage pixels = face.copy(middle).convertToFormat(QImage::Format_RGB32);
    std::vector<double> seen;
    seen.reserve(static_cast<std::size_t>(pixels.width() * pixels.height() * 3));
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            const std::array<double, 3> rgb = {linear[static_cast<std::size_t>(qRed(pixel))],
                                               linear[static_cast<std::size_t>(qGreen(pixel))],
                                               linear[static_cast<std::size_t>(qBlue(pixel))]};
            for (const auto& row : matrix) {
                seen.push_back(Encoded(row[0] * rgb[0] + row[1] * rgb[1] + row[2] * rgb[2]));
            }
        }
    }
    double mean = 0;
    for (const double value : seen) {
        mean += value;
    }
    mean /= static_cast<double>(seen.size());
    double length = 0;
    for (double& value : seen) {
        value -= mean;
        length += value * value;
    }
    length = std::sqrt(length);
    for (double& value : seen) {
        value /= length;
    }
    return seen;
}

double Apart(const std::vector<double>& a, const std::vector<double>& b) {
    double correlation = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        correlation += a[i] * b[i];
    }
    return 1.0 - correlation;
}

// The faces of every kind, plain or highlighted, as the board shows them: laid on its black.
std::vector<std::vector<double>> SeenFaces(bool highlighted, QSizeF size, qreal ratio,
                                           Vision vision) {
    std::vector<std::vector<double>> faces;
    for (Kind kind = 1; kind <= kKindCount; ++kind) {
        faces.push_back(
            Seen(DrawnOnce(*TileFace({kind, highlighted}), size, ratio, Qt::black), vision));
    }
    return faces;
}

// The closest two faces of the pairs `apart` is asked about.
struct Closest {
    double apart = 2.0;
    Kind first = kEmpty;
    Kind second = kEmpty;

    void Take(double pairApart, Kind a, Kind b) {
        if (pairApart < apart) {
            *this = {pairApart, a, b};
        }
    }
    QString Described(const char* what) const {
        return QStringLiteral("%1: kinds %2 and %3 are %4 apart, less than %5")
            .arg(QLatin1String(what))
            .arg(first)
            .arg(second)
            .arg(apart, 0, 'f', 3)
            .arg(kLeastApart);
    }
};

// Each vision at the designed size and at a fractional zoom on a screen of ratio 2.
void AddVisionsAndScales() {
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("ratio");
    const std::pair<const char*, Vision> visions[] = {{"full colour", Vision::Full},
                                                      {"greyscale", Vision::Greyscale},
                                                      {"protanopia", Vision::Protanopia},
                                                      {"deuteranopia", Vision::Deuteranopia},
                                                      {"tritanopia", Vision::Tritanopia}};
    for (const auto& [name, vision] : visions) {
        QTest::addRow("%s, designed size", name) << vision << 1.0 << 1.0;
        QTest::addRow("%s, zoom 1.37 at ratio 2", name) << vision << 1.37 << 2.0;
    }
}

}  // namespace

class TileShapesTest : public QObject {
    Q_OBJECT

  private slots:
    void kindsStayApart_data();
    void kindsStayApart();
    void highlightedTilesStayApartFromOtherKinds_data();
    void highlightedTilesStayApartFromOtherKinds();
};

void TileShapesTest::kindsStayApart_data() {
    AddVisionsAndScales();
}

void TileShapesTest::kindsStayApart() {
    QFETCH(Vision, vision);
    QFETCH(qreal, zoom);
    QFETCH(qreal, ratio);
    const auto faces = SeenFaces(false, QSizeF(kTileFaceSize) * zoom, ratio, vision);
    Closest closest;
    for (Kind a = 1; a <= kKindCount; ++a) {
        for (Kind b = a + 1; b <= kKindCount; ++b) {
            closest.Take(Apart(faces[a - 1], faces[b - 1]), a, b);
        }
    }
    qInfo("closest kinds %d and %d, %.3f apart", closest.first, closest.second, closest.apart);
    QVERIFY2(closest.apart >= kLeastApart, qPrintable(closest.Described("plain faces")));
}

void TileShapesTest::highlightedTilesStayApartFromOtherKinds_data() {
    AddVisionsAndScales();
}

void TileShapesTest::highlightedTilesStayApartFromOtherKinds() {
    QFETCH(Vision, vision);
    QFETCH(qreal, zoom);
    QFETCH(qreal, ratio);
    const QSizeF size = QSizeF(kTileFaceSize) * zoom;
    const auto plain = SeenFaces(false, size, ratio, vision);
    const auto highlighted = SeenFaces(true, size, ratio, vision);
    Closest closest;
    for (Kind a = 1; a <= kKindCount; ++a) {
        for (Kind b = 1; b <= kKindCount; ++b) {
            if (a != b) {
                closest.Take(Apart(highlighted[a - 1], plain[b - 1]), a, b);
            }
        }
    }
    qInfo("closest highlighted %d and plain %d, %.3f apart", closest.first, closest.second,
          closest.apart);
    QVERIFY2(closest.apart >= kLeastApart,
             qPrintable(closest.Described("highlighted and plain faces")));
}

}  // namespace tessarin

QTEST_MAIN(tessarin::TileShapesTest)
#include "tile_shapes_test.moc"
