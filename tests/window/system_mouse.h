// Clicks of the left button, and slides, sent to a window as the system sends them, with times of
// our own. Qt itself turns a press that comes soon after another one and close by into a
// double-click event, delivered to whatever lies under the pointer by then: press, release,
// double-click, release.
#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace tessarin {

using std::chrono::milliseconds;

// Within Qt's double-click time, and well beyond it.
inline constexpr milliseconds kQuickly{80};
inline constexpr milliseconds kSlowly{1000};

// A point of a top-level window, in its own coordinates.
struct Spot {
    QWindow* window;
    QPoint at;
};

// The point `inWidget` of a widget, on its window.
inline Spot SpotOf(const QWidget& widget, QPoint inWidget) {
    const QWidget& window = *widget.window();
    return {window.windowHandle(), widget.mapTo(&window, inWidget)};
}

inline Spot MiddleOf(const QWidget& widget) {
    return SpotOf(widget, widget.rect().center());
}

// The point of the screen `global`, on the window of `widget`.
inline Spot SpotOnScreen(const QWidget& widget, QPoint global) {
    const QWidget& window = *widget.window();
    return {window.windowHandle(), window.mapFromGlobal(global)};
}

inline QPoint Global(const Spot& spot) {
    return spot.window->mapToGlobal(spot.at);
}

// A press or release of the left button, or a move with no button held.
inline void SendMouse(const Spot& spot, QEvent::Type type, milliseconds after) {
    QTest::lastMouseTimestamp += static_cast<int>(after.count());
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::MouseButtons();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(spot.window, spot.at, Global(spot), held, button, type, {},
                        QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}

// Slides the pointer, no button held, from `from` to `to` on one window in a few steps.
inline void Slide(const Spot& from, QPoint to) {
    constexpr int kSteps = 4;
    constexpr milliseconds kStep{20};
    for (int step = 1; step <= kSteps; ++step) {
        const QPoint at = from.at + (to - from.at) * step / kSteps;
        SendMouse({from.window, at}, QEvent::MouseMove, kStep);
    }
}

// Presses `after` the previous press, and releases at once.
inline void Click(const Spot& spot, milliseconds after) {
    constexpr milliseconds kHeld{10};
    SendMouse(spot, QEvent::MouseButtonPress, after - kHeld);
    SendMouse(spot, QEvent::MouseButtonRelease, kHeld);
}

}  // namespace tessarin
