// Where a label's text begins, for checking that texts start at their labels' tops.
#pragma once

#include <QImage>
#include <QLabel>

namespace tessarin {

// The first row of the label's own picture that shows anything but its background.
inline int FirstInkRow(QLabel& label) {
    const QImage picture = label.grab().toImage();
    const QRgb background = label.palette().color(QPalette::Window).rgb();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background) {
                return y;
            }
        }
    }
    return -1;
}

// The same text in the same font, in a label exactly as tall as its lines: there the text
// cannot but start at the top.
inline int FirstInkRowOfTextAlone(const QLabel& label) {
    QLabel alone(label.text());
    alone.setFont(label.font());
    alone.setPalette(label.palette());
    alone.setWordWrap(label.wordWrap());
    alone.setAlignment(label.alignment() & Qt::AlignHorizontal_Mask);
    if (label.wordWrap()) {
        alone.setFixedSize(label.width(), alone.heightForWidth(label.width()));
    } else {
        alone.adjustSize();
    }
    return FirstInkRow(alone);
}

}  // namespace tessarin
