/*
 * Times how long a resize takes to reach a window's central widget and be repainted, for two
 * windows side by side. Each measurement puts a Qt event filter on the widget and a native filter
 * on the X connection, resizes the window and runs the event loop until both have seen the result.
 * Those measurements are gathered in rounds, game first and floor second, and reduced to medians
 * through small functions that pick one figure from a round. A negative relayout time marks a
 * failed measurement and ends the whole series.
 */
#include "bench/zoom/resize_timing.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace tessarin::bench {
namespace {

// Notes when a widget gets its new size, on `clock`, and when it is painted.
class PaintWatch final : public QObject {
  public:
    PaintWatch(QWidget& widget, const QElapsedTimer& clock) : clock_(clock) {
        widget.installEventFilter(this);
    }
    // Set by the first resize only; -1 means none has arrived, so later ones cannot shorten the
    // measured time.
    qint64 resizedAtNs = -1;
    bool painted = false;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize && resizedAtNs < 0) {
            resizedAtNs = clock_.nsecsElapsed();
        } else if (event->type() == QEvent::Paint) {
            painted = true;
        }
        // Returning false passes the event on, so the widget still lays itself out and paints.
        return false;
    }

  private:
    const QElapsedTimer& clock_;
};

// Notes the last size the window system gave a top-level window. Qt takes a size it asks for at
// once; the window manager's answer comes later, and one that comes after the next resize has
// begun would undo it.
class ConfigureWatch final : public QAbstractNativeEventFilter {
  public:
    explicit ConfigureWatch(const QWidget& window) : window_(window.winId()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ConfigureWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    ConfigureWatch(const ConfigureWatch&) = delete;
    ConfigureWatch& operator=(const ConfigureWatch&) = delete;

    // Invalid until the first answer arrives, so a size given before this watch existed cannot
    // satisfy the wait in TimeResize.
    QSize given;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        constexpr std::uint8_t kSentByAClient = 0x80;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, as window managers do for configure
        // events: 150 & ~128 is 22, XCB_CONFIGURE_NOTIFY. Without the mask those answers would be
        // missed.
        if ((event->response_type & ~kSentByAClient) == XCB_CONFIGURE_NOTIFY) {
            const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
            if (configure->window == window_) {
                given = QSize(configure->width, configure->height);
            }
        }
        return false;
    }

  private:
    WId window_;
};

// Checks `done` before handling any events, so a condition already met returns at once; false
// means the time ran out.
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

}  // namespace

// Returns once the size has held for 700 ms. `last` starts invalid, so the first pass restarts the
// clock; there is no upper limit on the wait.
void WaitUntilSettled(const QWidget& client) {
    QSize last;
    QElapsedTimer still;
    still.start();
    while (still.elapsed() < 700) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (client.size() != last) {
            last = client.size();
            still.restart();
        }
    }
}

// `client` must differ from the central widget's present size, or no resize and repaint follow and
// the wait runs out.
ResizeTimes TimeResize(QMainWindow& window, QSize client) {
    QWidget& surface = *window.centralWidget();
    // Adds what surrounds the central widget: a window of 800x630 around a surface of 800x600 is
    // asked for 760x630 to give a client of 760x600.
    const QSize asked = window.size() + client - surface.size();
    ConfigureWatch windowSystem(window);
    QElapsedTimer clock;
    PaintWatch watch(surface, clock);
    clock.start();
    window.resize(asked);
    if (!RunEventsUntil([&] { return surface.size() == client && watch.painted; })) {
        std::fprintf(stderr, "%s did not take %dx%d\n", qPrintable(window.windowTitle()),
                     client.width(), client.height());
        return {};
    }
    // The repaint ends when the window system has drawn it: a round trip to it, so that this
    // time holds the window system's part and the next one none of it.
    QGuiApplication::sync();
    const qint64 end = clock.nsecsElapsed();
    // Waited for after `end` is read, so the window manager's delay enters neither figure.
    if (!RunEventsUntil([&] { return windowSystem.given == asked; })) {
        std::fprintf(stderr, "the window manager did not give %s %dx%d\n",
                     qPrintable(window.windowTitle()), asked.width(), asked.height());
        return {};
    }
    // Round trip first, then relayout: an end at 12,000,000 ns with the resize seen at 4,000,000
    // gives 12.0 and 8.0 ms.
    return {static_cast<double>(end) / 1e6, static_cast<double>(end - watch.resizedAtNs) / 1e6};
}

double GameMs(const RoundTimes& round) {
    return round.game.relayoutMs;
}
double GameRoundTripMs(const RoundTimes& round) {
    return round.game.roundTripMs;
}
double FloorMs(const RoundTimes& round) {
    return round.floor.relayoutMs;
}
// Divides within one round, so a median over it is a median of ratios, not a ratio of medians.
double GameToFloor(const RoundTimes& round) {
    return round.game.relayoutMs / round.floor.relayoutMs;
}

ResizeSeries TimeResizes(QMainWindow& game, QMainWindow& floor, QSize largest, int rounds) {
    const QSize shorter = largest - QSize(0, 40);
    const QSize narrower = largest - QSize(40, 0);
    ResizeSeries series;
    const auto run = [&](QSize other, std::vector<RoundTimes>& times) {
        for (int i = 0; i < rounds; ++i) {
            // Even rounds go to the other size and odd ones back to the largest, so every round
            // changes the size. An even `rounds` ends at the largest, which lets the second series
            // start with a change of width alone.
            const QSize client = i % 2 == 0 ? other : largest;
            RoundTimes round;
            round.game = TimeResize(game, client);
            round.floor = TimeResize(floor, client);
            if (round.game.relayoutMs < 0 || round.floor.relayoutMs < 0) {
                return false;
            }
            times.push_back(round);
        }
        return true;
    };
    if (!run(shorter, series.zoomChanges) || !run(narrower, series.widthChanges)) {
        return {};
    }
    return series;
}

double Median(const std::vector<RoundTimes>& series, double (*figure)(const RoundTimes&)) {
    std::vector<double> values;
    for (const RoundTimes& round : series) {
        values.push_back(figure(round));
    }
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the two middle values: index 2 of 4.
    return values[values.size() / 2];
}

}  // namespace tessarin::bench
