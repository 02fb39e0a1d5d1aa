// The looks of the companion windows' texts: their colours, and labels that act as links.
#pragma once

#include <QColor>
#include <QRect>
#include <span>

class QLabel;
class QWidget;

namespace tessarin {

namespace text_colour {
inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kDarkBlue(0, 0, 192);
}  // namespace text_colour

void SetTextColour(QLabel* label, const QColor& colour);

// A label named name showing text in colour at place (pixels) in parent, from its top left.
QLabel* AddTextLabel(QWidget* parent, const char* name, QRect place, const QString& text,
                     const QColor& colour);
void Underline(QLabel* label);

// An address label: sized to its text, blue and underlined.
void DressAsLink(QLabel* label);

// The mouse is over one link of a group: it turns red and underlined, the others of the group
// turn blue. Nothing takes an underline away again.
void HighlightLink(QLabel* pointed, std::span<QLabel* const> group);

}  // namespace tessarin
