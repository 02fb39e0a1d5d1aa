#include "bench/zoom/resize_timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <cstdio>

namespace tessarin::bench {
namespace {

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

double Median(std::vector<double> values) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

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

ResizeTimes TimeResize(QMainWindow& window, QSize client) {
    QWidget& surface = *window.centralWidget();
    QElapsedTimer clock;
    PaintWatch watch(surface, clock);
    clock.start();
    window.resize(window.size() + client - surface.size());
    if (!RunEventsUntil([&] { return surface.size() == client && watch.painted; })) {
        std::fprintf(stderr, "the window did not take %dx%d\n", client.width(), client.height());
        return {};
    }
    const qint64 end = clock.nsecsElapsed();
    return {static_cast<double>(end) / 1e6, static_cast<double>(end - watch.resizedAtNs) / 1e6};
}

ResizeSeries TimeResizes(QMainWindow& window, QSize largest, int rounds) {
    const QSize shorter = largest - QSize(0, 40);
    const QSize narrower = largest - QSize(40, 0);
    ResizeSeries series;
    const auto run = [&](QSize other, std::vector<ResizeTimes>& times) {
        for (int i = 0; i < rounds; ++i) {
            const ResizeTimes resize = TimeResize(window, i % 2 == 0 ? other : largest);
            if (resize.relayoutMs < 0) {
                return false;
            }
            times.push_back(resize);
        }
        return true;
    };
    if (!run(shorter, series.zoomChanges) || !run(narrower, series.widthChanges)) {
        return {};
    }
    return series;
}

double MedianRelayoutMs(const std::vector<ResizeTimes>& series) {
    std::vector<double> values;
    for (const ResizeTimes& times : series) {
        values.push_back(times.relayoutMs);
    }
    return Median(values);
}

double MedianRoundTripMs(const std::vector<ResizeTimes>& series) {
    std::vector<double> values;
    for (const ResizeTimes& times : series) {
        values.push_back(times.roundTripMs);
    }
    return Median(values);
}

}  // namespace tessarin::bench
