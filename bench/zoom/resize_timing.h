// Times how long a main window takes from a new size reaching its client area to the end of the
// repaint at that size, under a real window manager: the game window and its floor, an empty
// main window resized the same way, in turns (bench/run-zoom).
#pragma once

#include <QMainWindow>
#include <QSize>

#include <vector>

namespace tessarin::bench {

// Runs events until `client` (the window's central widget) has kept its size for a while: the
// window manager has settled the window.
void WaitUntilSettled(const QWidget& client);

// The milliseconds of one resize of `window` to a client area of `client`, up to the end of the
// repaint as the window system has drawn it, or negative when the window did not take that size.
// Returns once the window manager has given the window that size, so that its answer falls into
// no later time.
struct ResizeTimes {
    double roundTripMs = -1;  // from asking the window system for the size
    double relayoutMs = -1;   // from the new size reaching the client area
};
ResizeTimes TimeResize(QMainWindow& window, QSize client);

// One round: the game window resized, then the empty window to the same client area, so that
// both times come from one state of the machine and their ratio measures the game alone.
struct RoundTimes {
    ResizeTimes game;
    ResizeTimes floor;
};
double GameMs(const RoundTimes& round);
double GameRoundTripMs(const RoundTimes& round);
double FloorMs(const RoundTimes& round);
double GameToFloor(const RoundTimes& round);

// The rounds of both series, `rounds` each, from normal windows whose client areas are
// `largest`: between it and one 40 px shorter (the zoom changes), then between it and one 40 px
// narrower (the zoom stays). Empty when a window did not take a size.
struct ResizeSeries {
    std::vector<RoundTimes> zoomChanges;
    std::vector<RoundTimes> widthChanges;
};
ResizeSeries TimeResizes(QMainWindow& game, QMainWindow& floor, QSize largest, int rounds);

// The median over a series of one figure of its rounds.
double Median(const std::vector<RoundTimes>& series, double (*figure)(const RoundTimes&));

}  // namespace tessarin::bench
