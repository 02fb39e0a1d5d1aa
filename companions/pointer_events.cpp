#include "companions/pointer_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace tessarin {

namespace {

bool IsLeftButton(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
        default:
            return false;
    }
}

bool IsLeftPress(const QEvent* event) {
    return event->type() != QEvent::MouseButtonRelease && IsLeftButton(event);
}

// The press that may become the first half of a double-click.
struct FirstPress {
    QPointer<QWidget> control;  // the widget that took it
    QPointer<QWidget> window;   // that widget's window
    bool hidByItsClick = false;
};

// Remembers the last press of the left button and stops the second half of a double-click
// before any widget sees it.
class PressTracker final : public QObject {
  public:
    static PressTracker& Instance() {
        QPointer<PressTracker>& tracker = Slot();
        if (tracker.isNull()) {
            tracker = new PressTracker;
            tracker->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(tracker);
        }
        return *tracker;
    }

    // Null before the first clickable control, and once the application has gone.
    static PressTracker* Existing() { return Slot().data(); }

    void Forget(const QWidget* control) {
        if (control == first_.control) {
            remembered_ = false;
        }
    }

    void ClickHid(const QWidget* control) {
        if (control == first_.control) {
            first_.hidByItsClick = true;
        }
    }

  protected:
    // Sees every event before the receiver's own filters do. A press reaches the window
    // first, then the widget under the pointer, then perhaps that widget's parents with the
    // same timestamp; the first widget took it.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!IsLeftPress(event) || !receiver->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(receiver);
        const quint64 stamp = static_cast<const QMouseEvent*>(event)->timestamp();
        if (IsPassedOnToParent(*widget, stamp)) {
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick && IsSecondHalf(*widget)) {
            remembered_ = false;
            event->accept();
            return true;
        }
        first_ = {widget, widget->window(), false};
        remembered_ = true;
        stamp_ = stamp;
        return false;
    }

  private:
    static QPointer<PressTracker>& Slot() {
        static QPointer<PressTracker> tracker;
        return tracker;
    }

    bool IsPassedOnToParent(const QWidget& widget, quint64 stamp) const {
        return stamp == stamp_ && !first_.control.isNull() && &widget != first_.control &&
               widget.isAncestorOf(first_.control);
    }

    bool IsSecondHalf(const QWidget& receiver) const {
        if (!remembered_) {
            return false;
        }
        const QWidget* window = first_.window;
        if (window == nullptr || !window->isVisible() || receiver.window() != window) {
            return true;
        }
        const QWidget* control = first_.control;
        if (control == nullptr || !control->isVisible()) {
            return first_.hidByItsClick;
        }
        return &receiver == control;
    }

    FirstPress first_;
    bool remembered_ = false;
    quint64 stamp_ = 0;
};

class ClickWatcher final : public QObject {
  public:
    ClickWatcher(QWidget* widget, std::function<void()> handler)
        : QObject(widget), widget_(widget), handler_(std::move(handler)) {}

  protected:
    // A double-click event that gets this far is a press of its own.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_ || !IsLeftButton(event)) {
            return false;
        }
        event->accept();
        if (event->type() == QEvent::MouseButtonRelease) {
            Release(static_cast<const QMouseEvent*>(event)->position().toPoint());
        } else {
            pressed_ = true;
        }
        return true;
    }

  private:
    // The handler may run other events before it returns, so the press is forgotten first.
    // Closing its window may end the widget, and this watcher with it, once it has returned.
    void Release(QPoint at) {
        const bool click = pressed_ && widget_->rect().contains(at);
        pressed_ = false;
        if (!click) {
            return;
        }
        const QPointer<QWidget> widget(widget_);
        handler_();
        if (!widget.isNull() && widget->isHidden()) {
            PressTracker::Instance().ClickHid(widget);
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

void ForgetPress(QWidget* control) {
    if (PressTracker* tracker = PressTracker::Existing()) {
        tracker->Forget(control);
    }
}

void OnMouseMove(QWidget* widget, std::function<void()> handler) {
    widget->setMouseTracking(true);
    widget->installEventFilter(new MoveWatcher(widget, std::move(handler)));
}

}  // namespace tessarin
