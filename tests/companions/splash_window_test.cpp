/*
 * Drives a real SplashWindow with timer ticks, key presses, clicks and pointer moves, and reads
 * pixels back where no property would show the result. Qt Test runs init() before each test
 * function and each data row, so the launcher, the state and the game window counter start fresh.
 * A test then calls Open(), which connects these three to a new window, and reaches the window's
 * parts by object name through Child(). A closing is judged by its effects together: the window is
 * hidden, the counter has risen and the launcher holds the navigation site. The state outlives a
 * window, so a second Open() within one test gives the help page instead of the opening screen.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>
#include <chrono>

#include "companions/splash_window.h"
#include "tests/companions/recording_launcher.h"
#include "tests/companions/text_top.h"
#include "tests/support/under_wine.h"

namespace tessarin {

namespace {

using namespace std::chrono_literals;

// Short enough that ten ticks pass quickly, where the one-second interval is not the point.
constexpr std::chrono::milliseconds kShortTick = 5ms;

// Converted to QString once, so that they compare directly with the list in
// RecordingLauncher::opened.
const QString kNavigationSite = QLatin1String(web_address::kNavigationSite);
const QString kSoftwarePage = QLatin1String(web_address::kSoftwarePage);
const QString kProductPage = QLatin1String(web_address::kProductPage);

// Reads the palette role with which a QLabel draws its text. A colour written into rich text
// markup would not show up here.
QColor TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

}  // namespace

// A slot ending in _data fills the table for the slot of the same name without that ending, which
// Qt Test then runs once per row.
class SplashWindowTest final : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void startsCentredWithoutTitleBarAndTimerRunning();
    void runsOfSpacesPushTheRestOntoTheSecondLine_data();
    void runsOfSpacesPushTheRestOntoTheSecondLine();
    void closesOnTheTenthTickOfOneSecond();
    void keysThatYieldACharacterClose_data();
    void keysThatYieldACharacterClose();
    void keysWithoutACharacterDoNothing_data();
    void keysWithoutACharacterDoNothing();
    void clicksOnTheRulesClose_data();
    void clicksOnTheRulesClose();
    void clicksOnTheAdvertisingOpenPagesAndLeaveTheWindowOpen_data();
    void clicksOnTheAdvertisingOpenPagesAndLeaveTheWindowOpen();
    void pointingAtAdvertisingHighlightsIt();
    void helpPageStaysAndCreatesNoSecondGameWindow();
    void helpPageIsModalAndClosesOnAKey();
    void framesAreEtchedLinesThroughTheirCaptions();
    void textsStartAtTheirLabelsTopsAndTheTipFitsItsFrame();
    void healthTipDrawsBothLinesWhole();

  private:
    // The default tick suits tests that wait for the window to close by itself. Tests that need it
    // to stay open meanwhile pass the one-second interval.
    SplashWindow* Open(std::chrono::milliseconds tick = kShortTick);
    template <typename T>
    T* Child(const char* name) const;

    // Keeps the addresses in the order of opening. Tests compare the whole list, so an extra
    // address fails them just as a missing one does.
    RecordingLauncher launcher_;
    // Shared by the windows of one test: splashClosedOnce has to carry over from the opening
    // screen to the help page.
    SplashState state_;
    // A count rather than a flag, so that a second call of the callback shows up as 2.
    int gameWindowsShown_ = 0;
    // Does not own the window, but turns null when the window is deleted, so init() can delete
    // through it at any time.
    QPointer<SplashWindow> window_;
};

void SplashWindowTest::init() {
    // Goes first: a window left from the previous test may still have a running timer, whose ticks
    // would change the state and the counter after their reset. Before the first test the pointer
    // is null and the delete does nothing.
    delete window_;
    launcher_.opened.clear();
    state_ = SplashState{};
    gameWindowsShown_ = 0;
}

SplashWindow* SplashWindowTest::Open(std::chrono::milliseconds tick) {
    window_ = new SplashWindow(
        launcher_, state_, [this] { ++gameWindowsShown_; }, nullptr, tick);
    window_->show();
    return window_;
}

// Needs a window from Open(). A missing child ends the program through qFatal(), because a failed
// Qt Test check only returns from the function it stands in, and the caller would go on with a
// null pointer.
template <typename T>
T* SplashWindowTest::Child(const char* name) const {
    T* child = window_->findChild<T*>(QLatin1String(name));
    if (child == nullptr) {
        qFatal("no child %s", name);
    }
    return child;
}

void SplashWindowTest::startsCentredWithoutTitleBarAndTimerRunning() {
    SplashWindow* window = Open(kSplashTickInterval);
    QCOMPARE(window->contentsRect().size(), QSize(375, 352));
    QCOMPARE(window->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(!window->windowIcon().isNull());

    // The window draws its own border around the client area, on which the frames lie at
    // their places.
    QCOMPARE(Child<QGroupBox>("Frame1")->mapTo(window, QPoint()),
             window->contentsRect().topLeft() + QPoint(8, 4));
    // The middle pixel of each of the four outer edges must differ from the window's face colour,
    // which shows that the border is painted on every side.
    const QImage picture = window->grab().toImage();
    const QRgb face = window->palette().color(QPalette::Window).rgb();
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (const QPoint edge : {QPoint(right / 2, 0), QPoint(0, bottom / 2),
                              QPoint(right, bottom / 2), QPoint(right / 2, bottom)}) {
        QVERIFY(picture.pixel(edge) != face);
    }

    auto* timer = Child<QTimer>("Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->intervalAsDuration(), 1000ms);

    QCOMPARE(Child<QLabel>("lblCompanyProduct")->text(), QStringLiteral("Tessarin 6.0版"));
    QCOMPARE(TextColour(Child<QLabel>("lblCompanyProduct")), QColor(0, 0, 255));
    QCOMPARE(TextColour(Child<QLabel>("Label3")), QColor(255, 0, 0));
    QCOMPARE(TextColour(Child<QLabel>("Label7")), QColor(255, 0, 0));
    for (const char* name : {"Label1", "Label2", "Label4", "Label5", "Label6"}) {
        QCOMPARE(TextColour(Child<QLabel>(name)), QColor(0, 0, 192));
    }
}

// The number of spaces is the exact length of the run inside the text, and secondLine is all that
// must follow the wrap.
void SplashWindowTest::runsOfSpacesPushTheRestOntoTheSecondLine_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spaces");
    QTest::addColumn<QString>("secondLine");
    QTest::newRow("scoring rule") << "Label1" << 11 << "可能的连通更长的两张牌。";
    QTest::newRow("reward rule") << "Label2" << 11 << "于39分，就奖励一次重新排列的机会。";
    QTest::newRow("health tip") << "Label3" << 10 << "容易损伤视力";
}

// Lays the label's text out as the label wraps it, within its width in its font.
void SplashWindowTest::runsOfSpacesPushTheRestOntoTheSecondLine() {
    QFETCH(QString, name);
    QFETCH(int, spaces);
    QFETCH(QString, secondLine);
    Open(kSplashTickInterval);
    const auto* label = window_->findChild<QLabel*>(name);
    QVERIFY(label != nullptr && label->wordWrap());
    // The tip is rich text, for its line spacing; its words are what is wrapped.
    const QString text = label->textFormat() == Qt::RichText
                             ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                             : label->text();
    // These two checks fix the length of the run. For 11 spaces, the text must hold 11 directly
    // before the second line's first character, and nowhere 12 in a row.
    QVERIFY(text.contains(QString(spaces, QLatin1Char(' ')) + secondLine.left(1)));
    QVERIFY(!text.contains(QString(spaces + 1, QLatin1Char(' '))));

    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    // createLine() returns an invalid line once the text is used up. The width must be set before
    // the start and length are read, since it decides where the line breaks.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    QCOMPARE(lines.size(), 2);
    // Equality also shows that no space of the run has slipped to the start of the second line.
    QCOMPARE(lines.at(1), secondLine);
}

// The one test that waits for the real one-second ticks.
void SplashWindowTest::closesOnTheTenthTickOfOneSecond() {
    SplashWindow* window = Open(kSplashTickInterval);
    QList<bool> openAtTick;
    // Qt calls slots in the order of their connection, and the window was built before this one
    // was connected. At the tenth tick the window has therefore already closed when this slot
    // looks, which gives nine times true and then false.
    connect(Child<QTimer>("Timer1"), &QTimer::timeout, this,
            [&] { openAtTick.append(window_ && window_->isVisible()); });

    // Ten ticks take about 10 seconds, so 12000 ms leave two for delays. The macro handles events
    // while it waits, without which the timer could not fire.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 12000);

    QCOMPARE(openAtTick,
             QList<bool>({true, true, true, true, true, true, true, true, true, false}));
    QCOMPARE(state_.splashTicks, 10);
    QVERIFY(state_.splashClosedOnce);
    QCOMPARE(gameWindowsShown_, 1);
    QCOMPARE(launcher_.opened, QStringList{kNavigationSite});
}

// Return and the keypad's Enter are different key codes in Qt, so each has its own row.
void SplashWindowTest::keysThatYieldACharacterClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("letter") << int(Qt::Key_A);
    QTest::newRow("digit") << int(Qt::Key_7);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
}

void SplashWindowTest::keysThatYieldACharacterClose() {
    QFETCH(int, key);
    SplashWindow* window = Open();
    QTest::keyClick(window, Qt::Key(key));
    QVERIFY(!window->isVisible());
    QVERIFY(state_.splashClosedOnce);
    QCOMPARE(gameWindowsShown_, 1);
    QCOMPARE(launcher_.opened, QStringList{kNavigationSite});
    // The timer closes the window at the tenth tick, so a lower count proves that the key did it.
    QVERIFY(state_.splashTicks < 10);
}

void SplashWindowTest::keysWithoutACharacterDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F1") << int(Qt::Key_F1);
    QTest::newRow("F2") << int(Qt::Key_F2);
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Shift") << int(Qt::Key_Shift);
}

void SplashWindowTest::keysWithoutACharacterDoNothing() {
    QFETCH(int, key);
    // With the short tick the window could close by itself after about 50 ms and hide what the key
    // did or did not do.
    SplashWindow* window = Open(kSplashTickInterval);
    QTest::keyClick(window, Qt::Key(key));
    QVERIFY(window->isVisible());
    QVERIFY(!state_.splashClosedOnce);
    QCOMPARE(gameWindowsShown_, 0);
    QVERIFY(launcher_.opened.isEmpty());
}

void SplashWindowTest::clicksOnTheRulesClose_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"Frame1", "lblCompanyProduct", "Label1", "Label2", "Label3", "Label4"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void SplashWindowTest::clicksOnTheRulesClose() {
    QFETCH(QString, name);
    SplashWindow* window = Open(kSplashTickInterval);
    auto* control = window->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // Inside the frame but below its caption-less top edge, clear of the labels.
    const QPoint inside = name == QLatin1String("Frame1") ? QPoint(control->width() - 5, 8)
                                                          : control->rect().center();
    QTest::mouseClick(control, Qt::LeftButton, {}, inside);
    QVERIFY(!window->isVisible());
    QCOMPARE(gameWindowsShown_, 1);
    QCOMPARE(launcher_.opened, QStringList{kNavigationSite});
}

void SplashWindowTest::clicksOnTheAdvertisingOpenPagesAndLeaveTheWindowOpen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("Label5") << "Label5" << QStringList{kSoftwarePage};
    QTest::newRow("Label6") << "Label6" << QStringList{kSoftwarePage};
    QTest::newRow("Label7") << "Label7" << QStringList{kProductPage};
    // An empty list means that the click must neither open a page nor close the window.
    QTest::newRow("Frame2") << "Frame2" << QStringList{};
    QTest::newRow("window background") << "frmSplash" << QStringList{};
}

void SplashWindowTest::clicksOnTheAdvertisingOpenPagesAndLeaveTheWindowOpen() {
    QFETCH(QString, name);
    QFETCH(QStringList, opened);
    SplashWindow* window = Open();
    // findChild() searches only below the window, so the window's own name has to be compared
    // separately.
    QWidget* control = name == window->objectName() ? window : window->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // Frame2's lower right corner and the window's bottom edge are clear of any label.
    const QPoint clear = control == window ? QPoint(window->width() / 2, window->height() - 3)
                                           : QPoint(control->width() - 5, control->height() - 5);
    const QPoint at = name.startsWith(QLatin1String("Label")) ? control->rect().center() : clear;
    // A double-click, as the system reports it, is one click; so is a single click.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
    QVERIFY(window->isVisible());
    QCOMPARE(launcher_.opened, opened);
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
    QVERIFY(window->isVisible());
    // One entry from the double-click and one from the single click: Label7 gives the product page
    // twice, while Frame2 still gives an empty list.
    QCOMPARE(launcher_.opened, opened + opened);
    QCOMPARE(gameWindowsShown_, 0);

    // The window still closes by itself at the tenth tick.
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(state_.splashTicks, 10);
    QCOMPARE(gameWindowsShown_, 1);
    QCOMPARE(launcher_.opened, opened + opened + QStringList{kNavigationSite});
}

void SplashWindowTest::pointingAtAdvertisingHighlightsIt() {
    SKIP_UNDER_WINE("the highlight does not follow a test's pointer moves");
    Open(kSplashTickInterval);
    auto* label5 = Child<QLabel>("Label5");
    auto* label6 = Child<QLabel>("Label6");
    auto* label7 = Child<QLabel>("Label7");

    QTest::mouseMove(label5, label5->rect().center());
    QCOMPARE(TextColour(label5), QColor(255, 0, 0));
    QVERIFY(label5->font().underline());
    // Both had other colours at the start, (0, 0, 192) and (255, 0, 0): pointing at one
    // advertising label recolours the other two as well.
    QCOMPARE(TextColour(label6), QColor(0, 0, 255));
    QCOMPARE(TextColour(label7), QColor(0, 0, 255));

    QTest::mouseMove(label7, label7->rect().center());
    QCOMPARE(TextColour(label5), QColor(0, 0, 255));
    // The underline stays after the pointer has left, while the colour falls back to the plain
    // blue.
    QVERIFY(label5->font().underline());
    QCOMPARE(TextColour(label7), QColor(255, 0, 0));
    QVERIFY(label7->font().underline());
    QCOMPARE(TextColour(label6), QColor(0, 0, 255));
    // Label6 was never pointed at, so it has changed its colour but gained no underline.
    QVERIFY(!label6->font().underline());

    // The rules keep their looks.
    for (const char* name : {"Label1", "Label2", "Label4"}) {
        QCOMPARE(TextColour(Child<QLabel>(name)), QColor(0, 0, 192));
        QVERIFY(!Child<QLabel>(name)->font().underline());
    }
    QCOMPARE(TextColour(Child<QLabel>("Label3")), QColor(255, 0, 0));
    QCOMPARE(TextColour(Child<QLabel>("lblCompanyProduct")), QColor(0, 0, 255));
}

void SplashWindowTest::helpPageStaysAndCreatesNoSecondGameWindow() {
    QTest::keyClick(Open(), Qt::Key_Space);
    const int ticksAtFirstClosing = state_.splashTicks;

    // The state now has splashClosedOnce set by the first closing, and this alone makes the new
    // window a help page.
    SplashWindow* help = Open();
    QVERIFY(!Child<QTimer>("Timer1")->isActive());
    // Twenty ticks of 5 ms are 100 ms, twice what an opening screen needs to close itself.
    QTest::qWait(int(20 * kShortTick.count()));
    QVERIFY(help->isVisible());
    QCOMPARE(state_.splashTicks, ticksAtFirstClosing);

    QTest::mouseClick(Child<QLabel>("Label2"), Qt::LeftButton);
    QVERIFY(!help->isVisible());
    // Still 1 after two closings, whereas the navigation site is opened each time.
    QCOMPARE(gameWindowsShown_, 1);
    QCOMPARE(launcher_.opened, QStringList({kNavigationSite, kNavigationSite}));
}

// Shown from the game window's menu, the help page blocks it until a key closes the page.
void SplashWindowTest::helpPageIsModalAndClosesOnAKey() {
    // Takes the place of an earlier closing, so that no opening screen has to run first.
    state_.splashClosedOnce = true;
    QWidget gameWindow;
    gameWindow.show();
    QString shownName;
    bool timerStopped = false;
    // ShowHelpPage() does not return until the page is closed. The checks are therefore queued
    // beforehand and run inside the event loop that the page keeps going.
    QTimer::singleShot(0, this, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown != nullptr);
        shownName = shown->objectName();
        timerStopped = !shown->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive();
        QTest::keyClick(shown, Qt::Key_Return);
    });
    ShowHelpPage(&gameWindow, launcher_, state_);

    QCOMPARE(shownName, QStringLiteral("frmSplash"));
    QVERIFY(timerStopped);
    QCOMPARE(launcher_.opened, QStringList{kNavigationSite});
    QVERIFY(gameWindow.isVisible());
}

// Each frame is an etched line: a dark line with a light one inside it. A caption sits on the
// top line, which runs through the caption's middle and breaks off around it.
void SplashWindowTest::framesAreEtchedLinesThroughTheirCaptions() {
    Open();
    for (const char* name : {"Frame1", "Frame2"}) {
        auto* frame = Child<QGroupBox>(name);
        const QImage picture = frame->grab().toImage();
        const QRgb dark = frame->palette().color(QPalette::Dark).rgb();
        const QRgb light = frame->palette().color(QPalette::Light).rgb();
        // Near the right end, where the caption does not reach and the frame's right side has not
        // yet begun.
        const int clearOfCaption = picture.width() - 4;
        int top = 0;
        while (top < picture.height() && picture.pixel(clearOfCaption, top) != dark) {
            ++top;
        }
        QVERIFY2(top + 1 < picture.height(), name);
        QCOMPARE(picture.pixel(clearOfCaption, top + 1), light);
        // Ten rows below the top line, columns 0 and 1 cross the left side: dark outside, light
        // inside.
        QCOMPARE(picture.pixel(0, top + 10), dark);
        QCOMPARE(picture.pixel(1, top + 10), light);
        if (frame->title().isEmpty()) {
            QVERIFY(top < 5);
            continue;
        }
        const int captionHeight = frame->fontMetrics().height();
        // The line must run through the middle half of the caption's height. With a font 16 pixels
        // high, top has to lie from 5 to 11.
        QVERIFY2(top > captionHeight / 4 && top < captionHeight * 3 / 4, name);
        // Half the caption's width, counted from the frame's left edge, is a column under the
        // caption, where the line must be interrupted.
        const int underCaption = frame->fontMetrics().horizontalAdvance(frame->title()) / 2;
        QVERIFY2(picture.pixel(underCaption, top) != dark, name);
    }
}

// Every text starts at its label's top. The health tip is as tall as its two lines, and its
// frame shows all of it.
void SplashWindowTest::textsStartAtTheirLabelsTopsAndTheTipFitsItsFrame() {
    Open();
    for (QLabel* label : window_->findChildren<QLabel*>()) {
        // Comparing with a copy of the label that is just as tall as its lines cancels out the
        // blank rows that the font leaves above its glyphs.
        QVERIFY2(FirstInkRow(*label) == FirstInkRowOfTextAlone(*label),
                 qPrintable(label->objectName()));
    }
    const auto* tip = Child<QLabel>("Label3");
    QCOMPARE(tip->height(), tip->heightForWidth(tip->width()));
    // geometry() is in the parent's coordinates, as is the parent's contentsRect(), so no mapping
    // is needed.
    QVERIFY(tip->parentWidget()->contentsRect().contains(tip->geometry()));
}

// The tip's lines are set close together, the first as near the label's top as its glyphs
// allow: nothing may be cut off at the label's edges or where the lines meet. So each line's ink
// is a band of its own exactly as tall as the font's glyphs of that line, and below the last
// line's glyphs the label's last row of pixels is blank.
void SplashWindowTest::healthTipDrawsBothLinesWhole() {
    SKIP_UNDER_WINE("in Wine's fallback for SimSun the tip lays out otherwise");
    Open();
    auto* tip = Child<QLabel>("Label3");
    const QImage picture = tip->grab().toImage();
    const QRgb background = tip->palette().color(QPalette::Window).rgb();
    const auto inkInRow = [&](int y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background) {
                return true;
            }
        }
        return false;
    };
    QVERIFY(!inkInRow(picture.height() - 1));
    QList<int> bandHeights;
    for (int y = 0; y < picture.height(); ++y) {
        if (!inkInRow(y)) {
            continue;
        }
        // A band begins where the row above is blank or where there is none. Ink in rows 2 to 13
        // and 16 to 27 gives the heights 12 and 12.
        if (y == 0 || !inkInRow(y - 1)) {
            bandHeights.append(0);
        }
        ++bandHeights.last();
    }
    const QString text = QTextDocumentFragment::fromHtml(tip->text()).toPlainText();
    // The long run of spaces marks the line break, so splitting there gives the words of each
    // drawn line. A single space would stay within its line.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral(" {2,}")));
    // Lines that touched would merge into one band. The count is checked before the loop uses the
    // same index for both lists.
    QCOMPARE(bandHeights.size(), lines.size());
    const QFontMetrics metrics(tip->font());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // tightBoundingRect() measures the ink of just these characters, not the font's line
        // height, so a row cut off makes the band too short.
        QCOMPARE(bandHeights[i], metrics.tightBoundingRect(lines[i]).height());
    }
}

}  // namespace tessarin

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(tessarin::SplashWindowTest)
#include "splash_window_test.moc"
