// A picture control of the game window: shows a picture at its own size or stretched over the
// control, and reports clicks and, when asked to track the mouse, mouse movement. The picture
// is drawn for the device pixels it covers at the window's zoom.
//
// A view decides here, and only here, whether its picture is laid: when nothing but its
// parent's background lies beneath it and the parent fills that with one opaque colour, its
// picture is laid on that colour and the view is opaque (Qt::WA_OpaquePaintEvent): it paints
// every pixel of itself, the colour where its picture falls short of it, and Qt paints nothing
// beneath it. Beneath any other background (a gradient, a see-through colour, a style's own
// drawing) or other views, its picture stays see-through and what lies beneath shows, unless
// its recipe says the picture is opaque and it is stretched over the whole view, as the
// countdown bar over its frame: then the view is opaque wherever it lies.
#pragma once

#include <QWidget>

#include "assets/kept_pictures.h"

namespace tessarin {

// What lies beneath a view: its parent's bare background, or other views as well.
enum class Beneath { Background, OtherViews };

class PictureView : public QWidget {
    Q_OBJECT

  public:
    // `recipe` may be null: a control without a picture shows nothing. Its pictures are kept
    // in `kept`, which outlives it.
    PictureView(const PictureRecipe* recipe, bool stretched, Beneath beneath, KeptPictures& kept,
                QWidget* parent);
    ~PictureView() override;
    PictureView(const PictureView&) = delete;
    PictureView& operator=(const PictureView&) = delete;

    const PictureRecipe* recipe() const { return recipe_; }

    // The size of the picture at the window's zoom, before its edges are rounded to pixels. A
    // picture at its own size is drawn at this size, so every view of one picture shares one
    // drawing; a stretched picture is drawn at the control's size.
    void setPictureSize(QSizeF size);
    QSizeF pictureSize() const { return pictureSize_; }

    // Its picture as it paints it, for drawing ahead into its KeptPictures; the recipe is null
    // when it shows none.
    PictureAhead ahead() const;

  signals:
    // A left-button press and release over the control; a double-click is one click.
    void clicked();
    // The mouse moved over the control (only with mouse tracking on).
    void mouseMoved();

  protected:
    void setRecipe(const PictureRecipe* recipe);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void decideLaying();
    void pictureChanged();
    bool isLaid() const;

    const PictureRecipe* recipe_;
    KeptPictures& kept_;
    bool stretched_;
    Beneath beneath_;
    QSizeF pictureSize_;
    QColor laidOn_ = Qt::transparent;
};

}  // namespace tessarin
