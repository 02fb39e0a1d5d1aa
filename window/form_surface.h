// The client area of the game window, on which every control lies. It reports mouse movement
// over its bare background, where no control is under the mouse.
#pragma once

#include <QWidget>

namespace tessarin {

class FormSurface final : public QWidget {
    Q_OBJECT

  public:
    explicit FormSurface(QWidget* parent);

  signals:
    void backgroundMouseMoved();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace tessarin
