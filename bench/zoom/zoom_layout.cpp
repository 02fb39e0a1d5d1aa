// Runs the real game window maximized on the X display it is given (bench/run-zoom) and reports
// what its zoom gives there, one "name value" line each:
//   client, zoom, origin   the client area below the menu bar and the design's zoom and origin;
//   hidden                 controls and tile views shown but not wholly inside the client area;
//   relayout_ms            the median time from the new size reaching the window to the end of
//                          its repaint: the layout at the new zoom, the drawing of every picture
//                          anew and the painting of the whole window;
//   round_trip_ms          the same from asking the window system for the new size, with the
//                          window manager's part;
//   relayout_kept_ms       the same when only the width changes: the zoom, which the height
//                          sets, and so the pictures stay, and the window is laid out and
//                          painted again all the same;
//   kept_one_size, kept_after_resizes   bytes of pictures kept for painting, once painted at
//                          the maximized size and after ROUNDS resizes back at it.
//   zoom_layout [ROUNDS [PAUSE_MS]]   (default 100 rounds; PAUSE_MS keeps the maximized, dealt
//                                     window still after the "hidden" line, for a screenshot)
#include <QApplication>
#include <QElapsedTimer>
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

// Notes when a widget gets its new size, on `clock`, and when it is painted.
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

int Run(int rounds, int pauseMs) {
    NoBrowser browser;
    SeededRandomSource random(1);
    SystemClock clock;
    Form1 form(browser, {}, random, clock);
    form.showMaximized();
    QWidget& surface = *form.centralWidget();
    bench::WaitUntilSettled(surface);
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

    // A normal window, resized by hand between the maximized client area and one a little
    // shorter, so that every resize changes the zoom and every picture is drawn anew.
    form.showNormal();
    bench::WaitUntilSettled(surface);
    if (bench::TimeResize(form, maximized - QSize(0, 40)).relayoutMs < 0 ||
        bench::TimeResize(form, maximized).relayoutMs < 0) {
        return 1;
    }
    const qint64 keptOneSize = KeptPictureBytes();
    const bench::ResizeSeries series = bench::TimeResizes(form, maximized, rounds);
    if (series.zoomChanges.empty()) {
        return 1;
    }
    std::printf("relayout_ms %.2f\n", bench::MedianRelayoutMs(series.zoomChanges));
    std::printf("relayout_kept_ms %.2f\n", bench::MedianRelayoutMs(series.widthChanges));
    std::printf("round_trip_ms %.2f\n", bench::MedianRoundTripMs(series.zoomChanges));
    std::printf("kept_one_size %lld\n", static_cast<long long>(keptOneSize));
    std::printf("kept_after_resizes %lld\n", static_cast<long long>(KeptPictureBytes()));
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
