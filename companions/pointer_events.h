// Labels, frames and pictures have no click or hover signal of their own; these watch the
// mouse over such a widget and call back. Every clickable control of the program's windows
// takes its clicks from here, so they all treat a double-click alike.
//
// A double-click on one thing is one click on that thing; every other press is a click. Qt
// reports a press that comes soon after another one and close by as a double-click, to whatever
// lies under the pointer by then. Such a press is decided by the control that took the first
// press and what it showed then, never by where widgets lie. It is the second half of a
// double-click, and goes nowhere, when
//   - it reaches the control that took the first press, still showing the same thing;
//   - the first press closed its window, or its click hid its control: the second half does
//     nothing to what lay beneath;
//   - it reaches another window than the first press did, one that opened under the pointer.
// Otherwise it is a click of its own: on a neighbouring control, or on a control that shows
// something else since the first press or whose click was not taken (ForgetPress).
#pragma once

#include <functional>

class QWidget;

namespace tessarin {

// Calls back when the left button is pressed and released over the widget. The press and the
// release are taken by the widget, so a click on a label never reaches the frame around it as
// well.
void OnClick(QWidget* widget, std::function<void()> handler);

// The control now shows something else (another tile, or none), or its last click was not
// taken: a press on it that Qt reports as a double-click is a click of its own.
void ForgetPress(QWidget* control);

// Calls back whenever the mouse moves over the widget, button pressed or not.
void OnMouseMove(QWidget* widget, std::function<void()> handler);

}  // namespace tessarin
