// A picture control of the game window: shows a picture at its own size or stretched over the
// control, and reports clicks and, when asked to track the mouse, mouse movement.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace tessarin {

// Draws a picture at a device pixel ratio (the assets cache the ones painted again and again,
// never the banners).
using PictureSource = QPixmap (*)(qreal devicePixelRatio);

class PictureView : public QWidget {
    Q_OBJECT

  public:
    // `picture` may be null: a control without a picture shows nothing.
    PictureView(PictureSource picture, bool stretched, QWidget* parent);

  signals:
    // A left-button press and release over the control; a double-click is one click.
    void clicked();
    // The mouse moved over the control (only with mouse tracking on).
    void mouseMoved();

  protected:
    // The picture to show at the given ratio; null shows nothing.
    virtual QPixmap picture(qreal devicePixelRatio) const;

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    PictureSource picture_;
    bool stretched_;
};

}  // namespace tessarin
