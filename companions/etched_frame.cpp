#include "companions/etched_frame.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

namespace tessarin {

namespace {

constexpr int kLineWidth = 1;
// Room above the line, and below a title, as Fusion leaves it.
constexpr int kTopMargin = 3;

// The program's style for everything but the group box frame.
class EtchedFrameStyle final : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        int top = kTopMargin;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if (box != nullptr && (!box->title().isEmpty() || box->isCheckable())) {
            top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                            option->fontMetrics.height());
        }
        qDrawShadeRect(painter, option->rect.adjusted(0, top, 0, 0), option->palette, true,
                       kLineWidth);
    }
};

// One style for every frame; the application owns it, so it outlives the windows.
QStyle* SharedEtchedFrameStyle() {
    static QPointer<EtchedFrameStyle> style;
    if (style.isNull()) {
        style = new EtchedFrameStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

void UseEtchedFrame(QGroupBox* frame) {
    frame->setStyle(SharedEtchedFrameStyle());
}

}  // namespace tessarin
