/*
 * Two font functions differ only in their ordered family lists; one shared helper turns list, size
 * and weight into a font.
 */
#include "assets/fonts.h"

#include <QStringList>

namespace tessarin {
namespace {

QFont FontOf(const QStringList& families, qreal pointSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    // While a style name is set, Qt ignores weight when matching; without it, bold could load a
    // separate bold face.
    font.setStyleName(QStringLiteral("Regular"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont HeiFont(qreal pointSize, bool bold) {
    return FontOf({QStringLiteral("SimHei"), QStringLiteral("Microsoft YaHei"),
                   QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")},
                  pointSize, bold);
}

QFont SongFont(qreal pointSize, bool bold) {
    return FontOf({QStringLiteral("SimSun"), QStringLiteral("Microsoft YaHei"),
                   QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                   QStringLiteral("WenQuanYi Micro Hei")},
                  pointSize, bold);
}

}  // namespace tessarin
