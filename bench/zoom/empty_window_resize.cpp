// The floor for the zoom benchmark: an empty main window with a menu bar and a black client
// area, maximized and then resized by hand exactly as the game window is (bench/run-zoom), so
// that the time the window system and Qt alone take for a resize and its repaint shows beside
// the game's. Reports, one "name value" line each:
//   client             the client area below the menu bar when maximized;
//   relayout_ms        the median time from the new size reaching the window to the end of its
//                      repaint, for the resizes that change the height;
//   relayout_kept_ms   the same for those that change the width.
//   empty_window_resize [ROUNDS]   (default 100 rounds)
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/zoom/resize_timing.h"

namespace {

int Run(int rounds) {
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty window"));
    // The game window's two shown menus.
    window.menuBar()->addMenu(QStringLiteral("游戏"));
    window.menuBar()->addMenu(QStringLiteral("帮助"));
    auto* client = new QWidget(&window);
    QPalette colours = client->palette();
    colours.setColor(QPalette::Window, Qt::black);
    client->setPalette(colours);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    window.showMaximized();
    tessarin::bench::WaitUntilSettled(*client);
    const QSize maximized = client->size();
    std::printf("client %dx%d\n", maximized.width(), maximized.height());

    window.showNormal();
    tessarin::bench::WaitUntilSettled(*client);
    if (tessarin::bench::TimeResize(window, maximized).relayoutMs < 0) {
        return 1;
    }
    const tessarin::bench::ResizeSeries series =
        tessarin::bench::TimeResizes(window, maximized, rounds);
    if (series.zoomChanges.empty()) {
        return 1;
    }
    std::printf("relayout_ms %.2f\n", tessarin::bench::MedianRelayoutMs(series.zoomChanges));
    std::printf("relayout_kept_ms %.2f\n", tessarin::bench::MedianRelayoutMs(series.widthChanges));
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
    return Run(std::max(rounds, 2));
}
