// Runs the real game window maximized on the X display it is given (bench/run-zoom), beside an
// empty main window on the display's second screen, and reports what the game's zoom gives
// there, one "name value" line each:
//   client, zoom, origin   the client area below the menu bar and the design's zoom and origin;
//   hidden                 controls and tile views shown but not wholly inside the client area;
//   relayout_ms            the median time from the new size reaching the window to the end of
//                          its repaint: the layout at the new zoom, the drawing of every picture
//                          anew, the painting of the whole window and its drawing by the X
//                          server;
//   round_trip_ms          the same from asking the window system for the new size, with the
//                          window manager's part;
//   relayout_kept_ms       the same as relayout_ms when only the width changes: the zoom, which
//                          the height sets, and so the pictures stay, and the window is laid out
//                          and painted again all the same;
//   floor_ms, floor_kept_ms   relayout_ms and relayout_kept_ms of the empty window, resized to
//                          the same client areas: what the window system and Qt alone take;
//   ratio, kept_ratio      the median over the rounds of the game's time / the empty window's,
//                          each round a resize of the game and then one of the empty window;
//   kept_one_size, kept_after_resizes   bytes of pictures kept for painting, once painted at
//                          the maximized size and after ROUNDS resizes back at it.
//   zoom_layout [ROUNDS [PAUSE_MS]]   (default 100 rounds; PAUSE_MS keeps the maximized, dealt
//                                     window still after the "hidden" line, for a screenshot)
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cstdio>

#include "assets/fonts.h"
#include "assets/pictures.h"
#include "bench/zoom/resize_timing.h"
#include "rules/clock.h"
#include "rules/random_source.h"
#include "rules/window_design.h"
#include "window/game_window.h"
#include "window/tile_view.h"

namespace tessarin {
namespace {

class NoBrowser final : public WebLauncher {
  public:
    void ShellOpen(const QString& /*address*/) override {}
};

int HiddenViews(Form1& form) {
    const QRect client = form.centralWidget()->rect();
    int hidden = 0;
    const auto check = [&](const QWidget& widget) {
        if (!widget.isHidden() && !client.contains(widget.geometry())) {
            ++hidden;
        }
    };
    for (const ControlDesign& design : kControlDesigns) {
        check(form.controlWidget(design.control));
    }
    for (ViewIndex n = 0; n <= kTileCount; ++n) {
        check(form.tileView(n));
    }
    return hidden;
}

// The floor of the game window's times: an empty main window with the game window's two shown
// menus and a black client area, on a screen of its own so that neither window ever covers the
// other and a resize of one repaints nothing of the other.
class EmptyWindow final : public QMainWindow {
  public:
    explicit EmptyWindow(QScreen& screen) {
        setScreen(&screen);
        setWindowTitle(QStringLiteral("empty window"));
        menuBar()->addMenu(QStringLiteral("游戏"));
        menuBar()->addMenu(QStringLiteral("帮助"));
        auto* client = new QWidget(this);
        QPalette colours = client->palette();
        colours.setColor(QPalette::Window, Qt::black);
        client->setPalette(colours);
        client->setAutoFillBackground(true);
        setCentralWidget(client);
    }
};

QScreen* ScreenBeside(const QScreen& game) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != &game) {
            return screen;
        }
    }
    return nullptr;
}

int Run(int rounds, int pauseMs) {
    QScreen* floorScreen = ScreenBeside(*QGuiApplication::primaryScreen());
    if (floorScreen == nullptr) {
        std::fprintf(stderr, "the empty window needs a second screen on the display\n");
        return 1;
    }
    NoBrowser browser;
    SeededRandomSource random(1);
    SystemClock clock;
    Form1 form(browser, {}, random, clock);
    EmptyWindow floor(*floorScreen);
    form.showMaximized();
    floor.showMaximized();
    QWidget& surface = *form.centralWidget();
    bench::WaitUntilSettled(surface);
    bench::WaitUntilSettled(*floor.centralWidget());
    form.menuAction(MenuItem::hard1).trigger();
    form.stopGameTimer(Timer::Timer4);
    form.setShown(View::Of(Control::Image11), false);
    form.repaint();

    const QSize maximized = surface.size();
    std::printf("client %dx%d\n", maximized.width(), maximized.height());
    std::printf("zoom %.4f\n", form.designZoom().zoom());
    std::printf("origin %d,%d\n", form.designZoom().origin().x(), form.designZoom().origin().y());
    std::printf("hidden %d\n", HiddenViews(form));
    std::fflush(stdout);
    QElapsedTimer paused;
    paused.start();
    while (paused.elapsed() < pauseMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    // Normal windows, resized by hand between the maximized client area and one a little
    // shorter, so that every resize of the game changes the zoom and every picture is drawn
    // anew, and then one a little narrower.
    form.showNormal();
    floor.showNormal();
    bench::WaitUntilSettled(surface);
    bench::WaitUntilSettled(*floor.centralWidget());
    if (bench::TimeResize(form, maximized - QSize(0, 40)).relayoutMs < 0 ||
        bench::TimeResize(form, maximized).relayoutMs < 0 ||
        bench::TimeResize(floor, maximized).relayoutMs < 0) {
        return 1;
    }
    const qint64 keptOneSize = form.keptPictures().bytes();
    const bench::ResizeSeries series = bench::TimeResizes(form, floor, maximized, rounds);
    if (series.zoomChanges.empty()) {
        return 1;
    }
    const auto print = [](const char* name, const std::vector<bench::RoundTimes>& kind,
                          double (*figure)(const bench::RoundTimes&)) {
        std::printf("%s %.2f\n", name, bench::Median(kind, figure));
    };
    print("relayout_ms", series.zoomChanges, bench::GameMs);
    print("relayout_kept_ms", series.widthChanges, bench::GameMs);
    print("round_trip_ms", series.zoomChanges, bench::GameRoundTripMs);
    print("floor_ms", series.zoomChanges, bench::FloorMs);
    print("floor_kept_ms", series.widthChanges, bench::FloorMs);
    print("ratio", series.zoomChanges, bench::GameToFloor);
    print("kept_ratio", series.widthChanges, bench::GameToFloor);
    std::printf("kept_one_size %lld\n", static_cast<long long>(keptOneSize));
    std::printf("kept_after_resizes %lld\n", static_cast<long long>(form.keptPictures().bytes()));
    return 0;
}

}  // namespace
}  // namespace tessarin

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setFont(tessarin::HeiFont(9, false));
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
    const int pauseMs = argc > 2 ? std::atoi(argv[2]) : 0;
    return tessarin::Run(std::max(rounds, 2), pauseMs);
}
