/*
 * Builds a captioned group box holding three text labels, and gives each label a click handler
 * that opens a web page through the launcher. The window owns the box and the box owns the labels,
 * so the returned struct only lends out pointers that end with the window.
 */
#include "companions/advertising_frame.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>

#include "assets/design_pixels.h"
#include "companions/etched_frame.h"
#include "companions/link_labels.h"
#include "companions/pointer_events.h"
#include "companions/web_launcher.h"

namespace tessarin {

namespace {

const QString kShopCaption =
    QStringLiteral("Tessarin 网上小店  ") + QLatin1String(web_address::kProductPage);
const QString kSoftwareText = QStringLiteral("儿童识字、算术软件免费下载，欢迎家长试用！");
const QString kProductsText = QStringLiteral("其他产品：拼字游戏、数独练习、记忆翻牌、五子棋");
const QString kShopText = QStringLiteral("网上小店出售：儿童图书、益智玩具、文具礼品");

// These places count from the frame's own corner, since the labels are its children; moving the
// frame takes them along.
constexpr TwipsRect kSoftwarePlace{240, 280, 4935, 255};
constexpr TwipsRect kProductsPlace{240, 600, 4935, 375};
constexpr TwipsRect kShopPlace{240, 1080, 4935, 375};

// The frame's caption is red; its labels set their own colours.
QGroupBox* AddFrame(QWidget* window, const char* name, QRect place) {
    auto* frame = new QGroupBox(kShopCaption, window);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(place);
    UseEtchedFrame(frame);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, text_colour::kRed);
    palette.setColor(QPalette::Text, text_colour::kRed);
    frame->setPalette(palette);
    return frame;
}

}  // namespace

AdvertisingFrame BuildAdvertisingFrame(QWidget* window, const char* frameName, QRect place,
                                       WebLauncher& launcher) {
    QGroupBox* frame = AddFrame(window, frameName, place);
    // The initialisers follow the member order of the struct, Label6 before Label5, which is not
    // the order that labels() returns. Swapping two of them would still compile, and would
    // exchange their click targets or the colours callers expect.
    const AdvertisingFrame ad{
        frame,
        AddTextLabel(frame, "Label6", PixelPlace(kSoftwarePlace), kSoftwareText,
                     text_colour::kDarkBlue),
        AddTextLabel(frame, "Label5", PixelPlace(kProductsPlace), kProductsText,
                     text_colour::kDarkBlue),
        AddTextLabel(frame, "Label7", PixelPlace(kShopPlace), kShopText, text_colour::kRed),
    };
    // The capture refers to the caller's launcher itself, not to this function's parameter, so it
    // stays valid after the return for as long as that launcher lives.
    const auto openSoftwarePage = [&launcher] {
        launcher.ShellOpen(QLatin1String(web_address::kSoftwarePage));
    };
    OnClick(ad.softwareLabel, openSoftwarePage);
    OnClick(ad.productsLabel, openSoftwarePage);
    OnClick(ad.shopLabel,
            [&launcher] { launcher.ShellOpen(QLatin1String(web_address::kProductPage)); });
    return ad;
}

}  // namespace tessarin
