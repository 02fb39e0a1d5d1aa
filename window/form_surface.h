// The client area of the game window, on which every control lies. It reports its changes of
// size, so the design is laid out again at once, and mouse movement over its bare background,
// where no control is under the mouse: the margins around the design are background too.
#pragma once

#include <QWidget>

namespace tessarin {

class FormSurface final : public QWidget {
    Q_OBJECT

  public:
    explicit FormSurface(QWidget* parent);

  signals:
    void resized();
    void backgroundMouseMoved();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace tessarin
