/*
 * Builds a fixed-size dialog from design rectangles in twips, which become pixels as each widget
 * is placed. The constructor makes the header, the two address rows, the separator and the footer,
 * then dresses the addresses as links. Clicks on links go out through the launcher handed in by
 * the caller, which is held by reference and so must outlive the window. The labels that light up
 * under the mouse are kept together in links_, which the move handlers read when they run.
 */
#include "companions/about_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "assets/design_pixels.h"
#include "assets/fonts.h"
#include "assets/pictures.h"
#include "companions/advertising_frame.h"
#include "companions/link_labels.h"
#include "companions/pointer_events.h"
#include "companions/web_launcher.h"
#include "version.h"

namespace tessarin {

namespace {

constexpr TwipsRect kClientArea{2340, 1935, 5730, 4905};
constexpr TwipsRect kIconPlace{240, 240, 630, 780};
constexpr TwipsRect kTitlePlace{1050, 240, 3885, 480};
constexpr TwipsRect kDescriptionPlace{1080, 960, 3885, 330};
constexpr TwipsRect kDisclaimerPlace{255, 2625, 3630, 825};
constexpr TwipsRect kOkButtonPlace{4125, 2625, 1500, 345};
constexpr TwipsRect kAdvertisingFramePlace{120, 3240, 5535, 1575};

// The two address rows: a caption, then the address as a link.
struct AddressRow {
    const char* captionName;
    const char* caption;
    TwipsRect captionPlace;
    const char* linkName;
    const char* address;
    TwipsRect linkPlace;
};

constexpr AddressRow kMailRow{"Label2",
                              "邮箱：",
                              {1080, 1440, 735, 375},
                              "Label1",
                              web_address::kMakerMail,
                              {1920, 1440, 2775, 375}};
constexpr AddressRow kWebRow{"Label4",
                             "网站：",
                             {1080, 1920, 735, 375},
                             "Label3",
                             web_address::kHomePage,
                             {1920, 1920, 2775, 375}};

constexpr Kind kIconKind = 12;
constexpr qreal kWindowFontPoints = 9;
constexpr qreal kTitleFontPoints = 21.75;

const QColor kSeparatorGrey(128, 128, 128);
const QColor kSeparatorWhite(255, 255, 255);

// The etched separator: a grey line with a white one, two pixels thick, just below it.
struct SeparatorLine {
    const char* name;
    int left;
    int right;
    int top;
    int thickness;  // pixels
    // Held by reference, so it must name a colour that outlives the array, as the two constants
    // above do.
    const QColor& colour;
};

const std::array kSeparatorLines{
    SeparatorLine{"Line1_1", 90, 5654, 2445, 1, kSeparatorGrey},
    SeparatorLine{"Line1_0", 105, 5654, 2460, 2, kSeparatorWhite},
};

constexpr char kTitleText[] = "Tessarin";
constexpr char kDisclaimerText[] =
    "本软件为免费软件，欢迎复制和传播。使用本软件造成的任何后果，作者概不负责。";
constexpr char kOkText[] = "确定";

// Returns the link label alone; the caption needs no further handling, and window owns both. The
// link starts in the caption's dark blue and turns blue only when Form_Load dresses it.
QLabel* AddAddressRow(QWidget* window, const AddressRow& row) {
    AddTextLabel(window, row.captionName, PixelPlace(row.captionPlace),
                 QString::fromUtf8(row.caption), text_colour::kDarkBlue);
    return AddTextLabel(window, row.linkName, PixelPlace(row.linkPlace),
                        QString::fromUtf8(row.address), text_colour::kDarkBlue);
}

}  // namespace

// The order matters: BuildFooter copies mailLabel_ and webLabel_ into links_, so both rows must be
// there first, or null pointers would reach OnMouseMove. Form_Load comes after them too, as it
// resizes and recolours the same labels.
AboutWindow::AboutWindow(WebLauncher& launcher, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      launcher_(launcher) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于"));
    setWindowIcon(WindowIcon());
    setFont(SongFont(kWindowFontPoints, false));
    const QRect designed = PixelPlace(kClientArea);
    setFixedSize(designed.size());
    // The design's left and top count from the primary screen's corner. With that screen starting
    // at x = 1920 on the desktop, the window moves 1920 to the right, instead of opening on the
    // screen beside it.
    setGeometry(designed.translated(QGuiApplication::primaryScreen()->geometry().topLeft()));

    BuildHeader();
    mailLabel_ = AddAddressRow(this, kMailRow);
    webLabel_ = AddAddressRow(this, kWebRow);
    OnClick(mailLabel_, [this] { Label1_Click(); });
    OnClick(webLabel_, [this] { Label3_Click(); });
    BuildSeparator();
    BuildFooter();
    Form_Load();
}

void AboutWindow::BuildHeader() {
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->move(PixelPlace(kIconPlace).topLeft());
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    icon->setLineWidth(1);
    icon->setAutoFillBackground(true);
    icon->setBackgroundRole(QPalette::Base);
    icon->setPixmap(QPixmap::fromImage(
        DrawnOnce(*TileFace(Face::Normal(kIconKind)), kTileFaceSize, devicePixelRatioF())));
    // Runs after the frame and the picture are set, because both add to the size. The icon's
    // extent comes from them, and kIconPlace gives only its top left corner.
    icon->adjustSize();

    QLabel* title = AddTextLabel(this, "lblTitle", PixelPlace(kTitlePlace),
                                 QString::fromUtf8(kTitleText), text_colour::kRed);
    title->setFont(HeiFont(kTitleFontPoints, false));
    AddTextLabel(this, "lblDescription", PixelPlace(kDescriptionPlace),
                 QStringLiteral("版本：%1    作者：Tessarin 制作组").arg(QLatin1String(kVersion)),
                 text_colour::kDarkBlue);
}

void AboutWindow::BuildSeparator() {
    for (const SeparatorLine& line : kSeparatorLines) {
        auto* piece = new QFrame(this);
        piece->setObjectName(QLatin1String(line.name));
        const QPoint from(PixelEdge(line.left), PixelEdge(line.top));
        // The width is the difference of two converted edges, so both lines end at the same pixel,
        // although one starts at 90 twips and the other at 105.
        piece->setGeometry(from.x(), from.y(), PixelEdge(line.right) - from.x(), line.thickness);
        // A QFrame without a frame style draws nothing of its own; the line is its background,
        // filled with the palette's Window colour.
        piece->setAutoFillBackground(true);
        QPalette palette = piece->palette();
        palette.setColor(QPalette::Window, line.colour);
        piece->setPalette(palette);
    }
}

void AboutWindow::BuildFooter() {
    QLabel* disclaimer = AddTextLabel(this, "lblDisclaimer", PixelPlace(kDisclaimerPlace),
                                      QString::fromUtf8(kDisclaimerText), text_colour::kDarkBlue);
    // At 9 points a full-width character takes about 180 twips, so the 37 characters need some
    // 6660, nearly twice the label's 3630. Without wrapping the sentence would be cut off at the
    // right edge.
    disclaimer->setWordWrap(true);

    // Both the default and the cancel button: Enter clicks it, Esc rejects the dialog.
    auto* ok = new QPushButton(QString::fromUtf8(kOkText), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(PixelPlace(kOkButtonPlace));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    const AdvertisingFrame ad =
        BuildAdvertisingFrame(this, "Frame1", PixelPlace(kAdvertisingFramePlace), launcher_);
    const auto adLabels = ad.labels();
    // The order has no effect on the highlighting, which compares pointers. The advertising labels
    // keep their first colours until the mouse moves over a link; from then on, those not pointed
    // at are blue.
    links_ = {mailLabel_, webLabel_, adLabels[0], adLabels[1], adLabels[2]};
    for (QLabel* link : links_) {
        OnMouseMove(link, [this, link] { HighlightLink(link, links_); });
    }
}

void AboutWindow::Form_Load() {
    DressAsLink(mailLabel_);
    DressAsLink(webLabel_);
}

// The label shows the two addresses with ";" between them; as one mailto address a click
// writes a single mail to both.
void AboutWindow::Label1_Click() {
    launcher_.ShellOpen(MailtoAddress(mailLabel_->text()));
}

void AboutWindow::Label3_Click() {
    launcher_.ShellOpen(webLabel_->text());
}

// The dialog has to be on the heap: with WA_DeleteOnClose set, exec() deletes it before returning,
// so about must not be used after that call.
void ShowAboutWindow(QWidget* parent, WebLauncher& launcher) {
    auto* about = new AboutWindow(launcher, parent);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->exec();
}

}  // namespace tessarin
