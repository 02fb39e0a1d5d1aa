#include "companions/pointer_events.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <utility>

namespace tessarin {

namespace {

class ClickWatcher final : public QObject {
  public:
    ClickWatcher(QWidget* widget, std::function<void()> handler)
        : QObject(widget), widget_(widget), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_ || event->type() != QEvent::MouseButtonRelease) {
            return false;
        }
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() != Qt::LeftButton ||
            !widget_->rect().contains(release->position().toPoint())) {
            return false;
        }
        handler_();
        return true;
    }

  private:
    QWidget* widget_;
    std::function<void()> handler_;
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
    widget->installEventFilter(new ClickWatcher(widget, std::move(handler)));
}

void OnMouseMove(QWidget* widget, std::function<void()> handler) {
    widget->setMouseTracking(true);
    widget->installEventFilter(new MoveWatcher(widget, std::move(handler)));
}

}  // namespace tessarin
