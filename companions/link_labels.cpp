/*
 * Sets the colour, font and size of labels through the widgets' own palette and font, keeping no
 * state between calls.
 */
#include "companions/link_labels.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

namespace tessarin {

void SetTextColour(QLabel* label, const QColor& colour) {
    // Changes a copy of the label's palette, so its other colour roles stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* AddTextLabel(QWidget* parent, const char* name, QRect place, const QString& text,
                     const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    // Placed by its top edge, the text starts there, whatever the label's height.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(label, colour);
    return label;
}

void Underline(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

// Fitting the label to its text also limits where the mouse acts on it: the empty rest of the
// designed rectangle no longer takes clicks.
void DressAsLink(QLabel* label) {
    label->adjustSize();
    SetTextColour(label, text_colour::kBlue);
    Underline(label);
}

void HighlightLink(QLabel* pointed, std::span<QLabel* const> group) {
    SetTextColour(pointed, text_colour::kRed);
    Underline(pointed);
    for (QLabel* other : group) {
        if (other != pointed) {
            SetTextColour(other, text_colour::kBlue);
        }
    }
}

}  // namespace tessarin
