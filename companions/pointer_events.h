// Labels, frames and pictures have no click or hover signal of their own; these watch the
// mouse over such a widget and call back.
#pragma once

#include <functional>

class QWidget;

namespace tessarin {

// Calls back when the left button is pressed and released over the widget. The release is
// taken by the widget, so a click on a label never reaches the frame around it as well.
void OnClick(QWidget* widget, std::function<void()> handler);

// Calls back whenever the mouse moves over the widget, button pressed or not.
void OnMouseMove(QWidget* widget, std::function<void()> handler);

}  // namespace tessarin
