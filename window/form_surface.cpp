#include "window/form_surface.h"

#include <QApplication>
#include <QMouseEvent>

namespace tessarin {

FormSurface::FormSurface(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // The background takes the colour of menu texts, black in the usual colour scheme.
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     QApplication::palette("QMenu").color(QPalette::Active, QPalette::WindowText));
    setPalette(colours);
    setAutoFillBackground(true);
}

void FormSurface::resizeEvent(QResizeEvent* /*event*/) {
    emit resized();
}

void FormSurface::mouseMoveEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) {
        emit backgroundMouseMoved();
    }
}

}  // namespace tessarin
