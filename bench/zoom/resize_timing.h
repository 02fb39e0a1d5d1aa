// Times how long a main window takes from a new size reaching its client area to the end of the
// repaint at that size, under a real window manager. Shared by the game window's zoom benchmark
// and its floor, an empty main window resized the same way (bench/run-zoom).
#pragma once

#include <QMainWindow>
#include <QSize>

#include <vector>

namespace tessarin::bench {

// Runs events until `client` (the window's central widget) has kept its size for a while: the
// window manager has settled the window.
void WaitUntilSettled(const QWidget& client);

// The milliseconds of one resize of `window` to a client area of `client`, or negative when the
// window did not take that size.
struct ResizeTimes {
    double roundTripMs = -1;  // from asking the window system for the size
    double relayoutMs = -1;   // from the new size reaching the client area
};
ResizeTimes TimeResize(QMainWindow& window, QSize client);

// The resizes of both series, `rounds` each, from a normal window whose client area is
// `largest`: between it and one 40 px shorter (the zoom changes), then between it and one 40 px
// narrower (the zoom stays). Empty when the window did not take a size.
struct ResizeSeries {
    std::vector<ResizeTimes> zoomChanges;
    std::vector<ResizeTimes> widthChanges;
};
ResizeSeries TimeResizes(QMainWindow& window, QSize largest, int rounds);

// The median of relayoutMs or roundTripMs of a series.
double MedianRelayoutMs(const std::vector<ResizeTimes>& series);
double MedianRoundTripMs(const std::vector<ResizeTimes>& series);

}  // namespace tessarin::bench
