// A picture control of the game window: shows a picture at its own size or stretched over the
// control, and reports clicks and, when asked to track the mouse, mouse movement. The picture
// is drawn for the device pixels it covers at the window's zoom. A view marked opaque
// (Qt::WA_OpaquePaintEvent) has its picture laid on its background and paints every pixel of
// itself, the background where its picture falls short of it: Qt paints nothing beneath it.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace tessarin {

// Draws a picture to fill a size in logical pixels at a device pixel ratio, laid on a background
// colour if that is opaque (the assets keep it until it is asked for at another size).
using PictureSource = QPixmap (*)(QSizeF size, qreal devicePixelRatio, QColor background);

class PictureView : public QWidget {
    Q_OBJECT

  public:
    // `picture` may be null: a control without a picture shows nothing.
    PictureView(PictureSource picture, bool stretched, QWidget* parent);

    // The size of the picture at the window's zoom, before its edges are rounded to pixels. A
    // picture at its own size is drawn at this size, so every view of one picture shares one
    // drawing; a stretched picture is drawn at the control's size.
    void setPictureSize(QSizeF size);
    QSizeF pictureSize() const { return pictureSize_; }

    // The colour its picture is laid on: the background beneath it when the view is opaque,
    // none (transparent) otherwise.
    QColor pictureBackground() const;

  signals:
    // A left-button press and release over the control; a double-click is one click.
    void clicked();
    // The mouse moved over the control (only with mouse tracking on).
    void mouseMoved();

  protected:
    // The picture to show at the given size and ratio, laid on `background`; null shows nothing.
    virtual QPixmap picture(QSizeF size, qreal devicePixelRatio, QColor background) const;

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    PictureSource picture_;
    bool stretched_;
    QSizeF pictureSize_;
};

}  // namespace tessarin
