/*
 * Checks the About window as a player meets it: its looks, the highlight that follows the pointer,
 * the pages its links open and the ways it closes. Most tests open a window through one helper,
 * find its labels by object name and act on them with simulated input. A recording launcher takes
 * the place of a browser or mail program, so a click leaves an address in a list to compare.
 * Window and list are reset before each test. The last test instead goes through the modal call
 * that shows the window over a parent.
 */
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "assets/pictures.h"
#include "companions/about_window.h"
#include "tests/companions/recording_launcher.h"
#include "tests/companions/text_top.h"
#include "tests/support/under_wine.h"

namespace tessarin {

namespace {

// Red is the title and the highlighted link, blue a link that is not highlighted, dark blue the
// plain texts.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kDarkBlue(0, 0, 192);

// Reads the colour from the label's palette, not from painted pixels, so font smoothing cannot
// disturb the comparison.
QColor TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// A missing label ends the program here. QVERIFY could not be used, because it leaves its function
// with a plain return and this one has to return a pointer.
QLabel* Label(const QWidget* window, const char* name) {
    auto* label = window->findChild<QLabel*>(QLatin1String(name));
    if (label == nullptr) {
        qFatal("no label %s", name);
    }
    return label;
}

}  // namespace

class AboutWindowTest final : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before every test function and before every data row, so no row sees the
    // window or the opened addresses of the one before.
    void init();
    void opensWithItsDesignedLooks();
    void addressLinksAreDressedAndAdvertisingIsNot();
    void textsStartAtTheirLabelsTops();
    void pointingMovesTheHighlightAcrossTheFiveLinks();
    void enterEscAndOkClose_data();
    void enterEscAndOkClose();
    void clicksOpenTheirPages_data();
    void clicksOpenTheirPages();
    void aDoubleClickOpensOnePage();
    void everyShowingStartsAfresh();

  private:
    AboutWindow* Open();

    // Shared by all tests and handed to each window, which is why its list has to be cleared
    // between them.
    RecordingLauncher launcher_;
    // Becomes null by itself when the window is destroyed elsewhere, so the delete in init() never
    // meets a dangling pointer.
    QPointer<AboutWindow> window_;
};

void AboutWindowTest::init() {
    delete window_;
    launcher_.opened.clear();
}

// Returns only once the window is exposed, since the tests go on to grab it and send it input. The
// window stays owned by the test through window_.
AboutWindow* AboutWindowTest::Open() {
    window_ = new AboutWindow(launcher_);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_)) {
        qFatal("about window not shown");
    }
    return window_;
}

void AboutWindowTest::opensWithItsDesignedLooks() {
    AboutWindow* window = Open();
    QCOMPARE(window->windowTitle(), QStringLiteral("关于"));
    QCOMPARE(window->size(), QSize(382, 327));
    // Equal minimum and maximum sizes mean that the player cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    const QLabel* icon = Label(window, "picIcon");
    // The expected icon is drawn afresh at the label's own pixel ratio, and both images are
    // brought to one format, so that only a different picture can fail the comparison.
    const QImage face =
        DrawnOnce(*TileFace(Face::Normal(12)), kTileFaceSize, icon->devicePixelRatioF())
            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), face);
    QCOMPARE(icon->geometry(), QRect(16, 16, 42, 52));

    const QLabel* title = Label(window, "lblTitle");
    QCOMPARE(title->text(), QStringLiteral("Tessarin"));
    QCOMPARE(TextColour(title), kRed);
    // The size is a fraction, so it is read with pointSizeF(); pointSize() gives whole points
    // only.
    QCOMPARE(title->font().pointSizeF(), 21.75);
    QVERIFY(!title->font().bold());
    QVERIFY(Label(window, "lblDescription")->text().startsWith(QStringLiteral("版本：6.0    ")));
    QCOMPARE(Label(window, "Label2")->text(), QStringLiteral("邮箱："));
    QCOMPARE(Label(window, "Label4")->text(), QStringLiteral("网站："));
    for (const char* name : {"lblDescription", "Label2", "Label4", "lblDisclaimer"}) {
        QCOMPARE(TextColour(Label(window, name)), kDarkBlue);
    }
    QVERIFY(Label(window, "lblDisclaimer")->wordWrap());

    const auto* ok = window->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(ok != nullptr);
    QCOMPARE(ok->text(), QStringLiteral("确定"));
    QVERIFY(ok->isDefault());

    // The etched separator: grey above, white below.
    const QImage shot = window->grab().toImage();
    // The grabbed image is in device pixels, so the point is scaled: at a ratio of 2, (100, 163)
    // is read at (200, 326).
    QCOMPARE(QColor(shot.pixel(QPoint(100, 163) * shot.devicePixelRatio())), QColor(128, 128, 128));
    QCOMPARE(QColor(shot.pixel(QPoint(100, 164) * shot.devicePixelRatio())), QColor(Qt::white));
}

void AboutWindowTest::addressLinksAreDressedAndAdvertisingIsNot() {
    AboutWindow* window = Open();
    for (const char* name : {"Label1", "Label3"}) {
        const QLabel* link = Label(window, name);
        QCOMPARE(TextColour(link), kBlue);
        QVERIFY(link->font().underline());
        // The label is exactly as large as its text needs, so the empty space beside an address is
        // not part of the link.
        QCOMPARE(link->size(), link->sizeHint());
    }
    QCOMPARE(Label(window, "Label1")->text(), QStringLiteral("game@example.com;help@example.com"));
    QCOMPARE(Label(window, "Label3")->text(), QLatin1String(web_address::kHomePage));
    QCOMPARE(TextColour(Label(window, "Label5")), kDarkBlue);
    QCOMPARE(TextColour(Label(window, "Label6")), kDarkBlue);
    // Label7 is already red before anything is pointed at, but not yet underlined.
    QCOMPARE(TextColour(Label(window, "Label7")), kRed);
    for (const char* name : {"Label5", "Label6", "Label7"}) {
        QVERIFY(!Label(window, name)->font().underline());
    }
}

void AboutWindowTest::pointingMovesTheHighlightAcrossTheFiveLinks() {
    SKIP_UNDER_WINE("the highlight does not follow a test's pointer moves");
    AboutWindow* window = Open();
    QLabel* label7 = Label(window, "Label7");
    QLabel* label3 = Label(window, "Label3");

    // Pointing at one link recolours the others too: Label5 and Label6 go from dark blue to blue.
    QTest::mouseMove(label7, label7->rect().center());
    QCOMPARE(TextColour(label7), kRed);
    QVERIFY(label7->font().underline());
    for (const char* name : {"Label1", "Label3", "Label5", "Label6"}) {
        QCOMPARE(TextColour(Label(window, name)), kBlue);
    }

    // Moving on takes the red away from Label7 but leaves its underline. Label5 was never pointed
    // at, so it has none.
    QTest::mouseMove(label3, label3->rect().center());
    QCOMPARE(TextColour(label3), kRed);
    QCOMPARE(TextColour(label7), kBlue);
    QVERIFY(label7->font().underline());
    for (const char* name : {"Label1", "Label5", "Label6"}) {
        QCOMPARE(TextColour(Label(window, name)), kBlue);
    }
    QVERIFY(!Label(window, "Label5")->font().underline());
    QCOMPARE(TextColour(Label(window, "lblDescription")), kDarkBlue);
}

// "邮箱：" and its address both start at the top of their row, however tall each label is.
void AboutWindowTest::textsStartAtTheirLabelsTops() {
    AboutWindow* window = Open();
    QCOMPARE(Label(window, "Label2")->y(), Label(window, "Label1")->y());
    QCOMPARE(Label(window, "Label4")->y(), Label(window, "Label3")->y());
    // Labels without text are skipped, as they have no ink whose first row could be compared.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            QVERIFY2(FirstInkRow(*label) == FirstInkRowOfTextAlone(*label),
                     qPrintable(label->objectName()));
        }
    }
}

void AboutWindowTest::enterEscAndOkClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    // 0 stands for no key and makes the test click the button instead.
    QTest::newRow("OK button") << 0;
}

void AboutWindowTest::enterEscAndOkClose() {
    QFETCH(int, key);
    AboutWindow* window = Open();
    // Keys go to the widget that has the focus, as real typing would, or to the window itself when
    // none has it.
    QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
    if (key == 0) {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    } else {
        QTest::keyClick(focus, Qt::Key(key));
    }
    // Checked without waiting, so the window has to be hidden by the time the key or click has
    // been handled, and its object must still exist.
    QVERIFY(!window->isVisible());
    QVERIFY(launcher_.opened.isEmpty());
}

void AboutWindowTest::clicksOpenTheirPages_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opened");
    // The label separates the two addresses with a semicolon, while the mailto address needs a
    // comma between them.
    QTest::newRow("e-mail, one mail to both addresses")
        << "Label1"
        << "mailto:game@example.com,help@example.com";
    QTest::newRow("web address") << "Label3" << QString::fromLatin1(web_address::kHomePage);
    QTest::newRow("Label5") << "Label5" << QString::fromLatin1(web_address::kSoftwarePage);
    QTest::newRow("Label6") << "Label6" << QString::fromLatin1(web_address::kSoftwarePage);
    QTest::newRow("Label7") << "Label7" << QString::fromLatin1(web_address::kProductPage);
}

void AboutWindowTest::clicksOpenTheirPages() {
    QFETCH(QString, name);
    QFETCH(QString, opened);
    AboutWindow* window = Open();
    // The temporary byte array lives until the end of this statement, long enough for the lookup
    // by name.
    QLabel* link = Label(window, name.toLatin1().constData());
    const QString textBefore = link->text();
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    // Comparing the whole list also catches a click that opens its page twice. The click must
    // neither change the link's text nor close the window.
    QCOMPARE(launcher_.opened, QStringList{opened});
    QCOMPARE(link->text(), textBefore);
    QVERIFY(window->isVisible());
}

// As the system reports a double-click: its second press comes as a double-click event.
void AboutWindowTest::aDoubleClickOpensOnePage() {
    AboutWindow* window = Open();
    for (const char* name : {"Label1", "Label3", "Label5", "Label6", "Label7"}) {
        launcher_.opened.clear();
        const QLabel* link = Label(window, name);
        // The events enter at the native window and Qt passes them down to the label, so the
        // link's centre is given in window coordinates.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                           link->mapTo(window, link->rect().center()));
        QVERIFY2(launcher_.opened.size() == 1, name);
    }
}

// A second showing from the menu is a new window with the initial looks, whatever the
// first one went through.
void AboutWindowTest::everyShowingStartsAfresh() {
    QWidget gameWindow;
    gameWindow.show();
    QList<QColor> label7Colours;
    // Runs while the modal window is open. It notes Label7's colour before pointing at it, then
    // closes the window so that the waiting call can return.
    const auto pointAtLabel7AndClose = [&] {
        auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(about != nullptr);
        QLabel* label7 = Label(about, "Label7");
        label7Colours.append(TextColour(label7));
        QTest::mouseMove(label7, label7->rect().center());
        QTest::keyClick(about, Qt::Key_Escape);
    };
    // Queued before the call below, because that call returns only after the window has closed;
    // its event loop is what runs the timer.
    QTimer::singleShot(0, this, pointAtLabel7AndClose);
    ShowAboutWindow(&gameWindow, launcher_);
    QTimer::singleShot(0, this, pointAtLabel7AndClose);
    ShowAboutWindow(&gameWindow, launcher_);

    // Two entries show that both showings took place, and the second red that Label7 started with
    // its initial colour again.
    QCOMPARE(label7Colours, QList<QColor>({kRed, kRed}));
    // Neither showing may leave its window behind as a child of the game window.
    QCOMPARE(gameWindow.findChildren<AboutWindow*>().size(), 0);
}

}  // namespace tessarin

// Creates the QApplication that the widgets need before the tests run.
QTEST_MAIN(tessarin::AboutWindowTest)
#include "about_window_test.moc"
