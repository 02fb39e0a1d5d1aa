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
#include <vector>

#include "assets/fonts.h"
#include "assets/pictures.h"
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
class PaintWatch final : public QObject {
  public:
    PaintWatch(QWidget& widget, const QElapsedTimer& clock) : clock_(clock) {
        widget.installEventFilter(this);
    }
    qint64 resizedAtNs = -1;
    bool painted = false;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize && resizedAtNs < 0) {
            resizedAtNs = clock_.nsecsElapsed();
        } else if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }

  private:
    const QElapsedTimer& clock_;
};

struct Relayout {
    double roundTripMs = -1;
    double relayoutMs = -1;
};

template <typename Done>
bool RunEventsUntil(Done done, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Waits until the window manager has settled the window: the client area keeps its size.
void WaitUntilSettled(const QWidget& surface) {
    QSize last;
    QElapsedTimer still;
    still.start();
    while (still.elapsed() < 700) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (surface.size() != last) {
            last = surface.size();
            still.restart();
        }
    }
}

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

// Asks for a client area of `client` and times it until it is painted at that size.
Relayout Resize(Form1& form, QSize client) {
    QWidget& surface = *form.centralWidget();
    QElapsedTimer clock;
    PaintWatch watch(surface, clock);
    clock.start();
    form.resize(form.size() + client - surface.size());
    if (!RunEventsUntil([&] { return surface.size() == client && watch.painted; })) {
        std::fprintf(stderr, "the window did not take %dx%d\n", client.width(), client.height());
        return {};
    }
    const qint64 end = clock.nsecsElapsed();
    return {static_cast<double>(end) / 1e6, static_cast<double>(end - watch.resizedAtNs) / 1e6};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Run(int rounds, int pauseMs) {
    NoBrowser browser;
    SeededRandomSource random(1);
    SystemClock clock;
    Form1 form(browser, {}, random, clock);
    form.showMaximized();
    QWidget& surface = *form.centralWidget();
    WaitUntilSettled(surface);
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
    WaitUntilSettled(surface);
    const QSize shorter = maximized - QSize(0, 40);
    const QSize narrower = maximized - QSize(40, 0);
    if (Resize(form, shorter).relayoutMs < 0 || Resize(form, maximized).relayoutMs < 0) {
        return 1;
    }
    const qint64 keptOneSize = KeptPictureBytes();
    std::vector<double> roundTrips;
    std::vector<double> relayouts;
    for (int i = 0; i < rounds; ++i) {
        const Relayout times = Resize(form, i % 2 == 0 ? shorter : maximized);
        if (times.relayoutMs < 0) {
            return 1;
        }
        roundTrips.push_back(times.roundTripMs);
        relayouts.push_back(times.relayoutMs);
    }
    std::vector<double> keptRelayouts;
    for (int i = 0; i < rounds; ++i) {
        const Relayout times = Resize(form, i % 2 == 0 ? narrower : maximized);
        if (times.relayoutMs < 0) {
            return 1;
        }
        keptRelayouts.push_back(times.relayoutMs);
    }
    std::printf("relayout_ms %.2f\n", Median(relayouts));
    std::printf("relayout_kept_ms %.2f\n", Median(keptRelayouts));
    std::printf("round_trip_ms %.2f\n", Median(roundTrips));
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
