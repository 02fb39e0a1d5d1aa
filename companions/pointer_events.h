// Labels, frames and pictures have no click or hover signal of their own; these watch the
// mouse over such a widget and call back. Every clickable control of the program's windows
// takes its clicks from here, so they all treat a double-click alike.
#pragma once

#include <functional>

class QWidget;

namespace tessarin {

// Calls back when the left button is pressed and released over the widget. The press and the
// release are taken by the widget, so a click on a label never reaches the frame around it as
// well. A double-click is one click: its second press is no click, and neither is the release
// that follows it, also when the first click hid the control that took it. A press that Qt
// reports as a double-click because it came quickly after a press on a neighbouring control is
// a click of its own.
void OnClick(QWidget* widget, std::function<void()> handler);

// Calls back whenever the mouse moves over the widget, button pressed or not.
void OnMouseMove(QWidget* widget, std::function<void()> handler);

}  // namespace tessarin
