#include "companions/etched_frame.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace tessarin {

namespace {

constexpr int kLineWidth = 1;
// Room above the line of a frame without a caption, as Fusion leaves it.
constexpr int kTopMargin = 3;
// Room between the line and the caption that breaks it.
constexpr int kCaptionGap = 2;
// The caption stands in from the frame's left edge, so the line's corner shows before it.
constexpr int kCaptionIndent = 8;

// The program's style for everything but the group box frame, whose top line runs through the
// middle of its caption and breaks off around it, as desktop frames were drawn.
class EtchedFrameStyle final : public QProxyStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || box == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        if (box->subControls.testFlag(SC_GroupBoxFrame)) {
            DrawFrame(*box, painter, widget);
        }
        QStyleOptionGroupBox caption = *box;
        caption.subControls &= ~SC_GroupBoxFrame;
        QProxyStyle::drawComplexControl(control, &caption, painter, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        return control == CC_GroupBox && part == SC_GroupBoxLabel
                   ? rect.translated(kCaptionIndent, 0)
                   : rect;
    }

  private:
    void DrawFrame(const QStyleOptionGroupBox& box, QPainter* painter,
                   const QWidget* widget) const {
        if (box.text.isEmpty()) {
            qDrawShadeRect(painter, box.rect.adjusted(0, kTopMargin, 0, 0), box.palette, true,
                           kLineWidth);
            return;
        }
        const QRect caption = subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget)
                                  .adjusted(-kCaptionGap, 0, kCaptionGap, 0);
        painter->save();
        painter->setClipRegion(QRegion(box.rect) - caption);
        qDrawShadeRect(painter, box.rect.adjusted(0, caption.center().y(), 0, 0), box.palette, true,
                       kLineWidth);
        painter->restore();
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
