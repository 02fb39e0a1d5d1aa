#include "companions/pointer_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <utility>

namespace tessarin {

namespace {

bool IsPress(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress ||
           event->type() == QEvent::MouseButtonDblClick;
}

// Where a widget lies in its window.
struct Place {
    QPointer<QWidget> window;
    QRect rect;

    static Place Of(const QWidget& widget) {
        return {widget.window(), QRect(widget.mapTo(widget.window(), QPoint()), widget.size())};
    }
};

// Remembers where the widgets that took the last two presses of a mouse button lay. Qt reports
// a press that follows another one quickly and close by as a double-click, to whichever widget
// now lies under the pointer. It is the second press of a double-click when it lands on the
// widget that took the first press, or where that widget lay before the first click hid it; a
// press on a neighbouring control is a press of its own.
class PressTracker final : public QObject {
  public:
    static const PressTracker& Instance() {
        static QPointer<PressTracker> tracker;
        if (tracker.isNull()) {
            tracker = new PressTracker;
            tracker->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(tracker);
        }
        return *tracker;
    }

    // Seen from inside the handling of a double-click event on widget.
    bool IsSecondPress(const QWidget& widget, const QMouseEvent& doubleClick) const {
        const QWidget* window = widget.window();
        return previous_.window == window &&
               previous_.rect.contains(widget.mapTo(window, doubleClick.position().toPoint()));
    }

  protected:
    // Sees every event before the receiver's own filters do. A press reaches the window
    // first, then the widget under the pointer, then perhaps that widget's parents with the
    // same timestamp; the first widget took it.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!IsPress(event) || !receiver->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(receiver);
        const quint64 stamp = static_cast<const QMouseEvent*>(event)->timestamp();
        const bool passedOnToParent = stamp == stamp_ && !latestWidget_.isNull() &&
                                      widget != latestWidget_ &&
                                      widget->isAncestorOf(latestWidget_);
        if (!passedOnToParent) {
            previous_ = latest_;
            latest_ = Place::Of(*widget);
            latestWidget_ = widget;
            stamp_ = stamp;
        }
        return false;
    }

  private:
    QPointer<QWidget> latestWidget_;
    Place latest_;
    Place previous_;
    quint64 stamp_ = 0;
};

class ClickWatcher final : public QObject {
  public:
    ClickWatcher(QWidget* widget, std::function<void()> handler)
        : QObject(widget), widget_(widget), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_ || !IsLeftButton(event)) {
            return false;
        }
        event->accept();
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                pressed_ = true;
                return true;
            case QEvent::MouseButtonDblClick:
                pressed_ = !PressTracker::Instance().IsSecondPress(
                    *widget_, *static_cast<const QMouseEvent*>(event));
                return true;
            case QEvent::MouseButtonRelease:
                Release(static_cast<const QMouseEvent*>(event)->position().toPoint());
                return true;
            default:
                return false;
        }
    }

  private:
    static bool IsLeftButton(const QEvent* event) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
                return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
            default:
                return false;
        }
    }

    // The handler may run other events before it returns, so the press is forgotten first.
    void Release(QPoint at) {
        const bool click = pressed_ && widget_->rect().contains(at);
        pressed_ = false;
        if (click) {
            handler_();
        }
    }

    QWidget* widget_;
    std::function<void()> handler_;
    bool pressed_ = false;
};

class MoveWatcher final : public QObject {
  public:
    MoveWatcher(QWidget* widget, std::function<void()> handler)
        : QObject(widget), widget_(widget), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::MouseMove) {
            handler_();
        }
        return false;
    }

  private:
    QWidget* widget_;
    std::function<void()> handler_;
};

}  // namespace

void OnClick(QWidget* widget, std::function<void()> handler) {
    PressTracker::Instance();
    widget->installEventFilter(new ClickWatcher(widget, std::move(handler)));
}

void OnMouseMove(QWidget* widget, std::function<void()> handler) {
    widget->setMouseTracking(true);
    widget->installEventFilter(new MoveWatcher(widget, std::move(handler)));
}

}  // namespace tessarin
