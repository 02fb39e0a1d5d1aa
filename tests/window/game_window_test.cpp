// The game window's layout: controls, tile views, captions and the start picture's looks.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPaintEvent>
#include <QRegion>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstddef>

#include "assets/kept_pictures.h"
#include "rules/window_design.h"
#include "tests/window/source_over.h"
#include "window/picture_view.h"
#include "window/tile_view.h"
#include "window_test_support.h"

namespace tessarin {

class GameWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void tileViewsAreLaidOutHidden_data();
    void tileViewsAreLaidOutHidden();
    void templateViewIsBlankAndReportsIndexZero();
    void controlsStartAtTheirDesignPlaces_data();
    void controlsStartAtTheirDesignPlaces();
    void everyViewLiesAtItsDesignedPixels();
    void controlsStackInTheirDesignOrder();
    void windowLook();
    void captionsAreRedHeiOnOneLine();
    void controlsLieInTheirStackingOrder();
    void exactTwipsAreKeptAndPlacedToTheNearestPixel();
    void startPictureLooks();
    void startPictureHidesForGoodAfterAClick();
    void menuStartLeavesTheStartPicture();
    void noTimerRunsBeforeTheFirstDeal();
    void countdownTickRepaintsOnlyTheBar();
    void countdownTicksLeaveTheFrameBeneathTheBarUnpainted();
    void countdownTickThatMovesNoPixelPaintsNothing();
    void viewsOnTheBareBackgroundPaintEveryPixel();
    void viewsShowTheBackgroundBeneathThem_data();
    void viewsShowTheBackgroundBeneathThem();
};

void GameWindowTest::tileViewsAreLaidOutHidden_data() {
    QTest::addColumn<ViewIndex>("view");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("view 1, cell (1, 1)") << 1 << 1;
    QTest::newRow("view 18, cell (1, 18)") << 18 << 18;
    QTest::newRow("view 19, cell (2, 1)") << 19 << 19;
    QTest::newRow("view 144, cell (8, 18)") << 144 << 36;
}

void GameWindowTest::tileViewsAreLaidOutHidden() {
    QFETCH(ViewIndex, view);
    QFETCH(Kind, kind);
    WindowUnderTest window;
    Form1& form = *window.form;
    QCOMPARE(form.face(view), Face::Normal(kind));
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        QVERIFY2(!form.isShown(View::Tile(n)), qPrintable(QString::number(n)));
    }
    QVERIFY(window.Show());
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        QVERIFY(!form.tileView(n).isVisible());
    }
}

void GameWindowTest::templateViewIsBlankAndReportsIndexZero() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    const TileView& blank = form.tileView(0);
    QVERIFY(blank.isVisible());
    QCOMPARE(blank.face(), Face::Blank());
    QCOMPARE(blank.geometry(), QRect(0, 40, 41, 17));
    window.ClickThroughWindow(blank);
    // The template stands for the empty ring cell (0, 18): it is selected, showing nothing.
    QVERIFY(form.game().state().tileSelected);
    QCOMPARE(form.game().state().selectedIndex, 0);
    QCOMPARE(form.face(0), Face::Blank());
}

// Where views stand when the window is created, written out here rather than read from the
// design table the window is built from, so that a wrong number there fails: every control, the
// corner tile views and the first of the second row.
struct DesignedPlace {
    const char* name;
    View view;
    QRectF twips;
    bool shown;
};

const std::array<DesignedPlace, 19> kDesignedPlaces = {{
    {"Image2_1", View::Tile(1), {615, 600, 600, 750}, false},
    {"Image2_18", View::Tile(18), {10815, 600, 600, 750}, false},
    {"Image2_19", View::Tile(19), {615, 1350, 600, 750}, false},
    {"Image2_144", View::Tile(144), {10815, 5850, 600, 750}, false},
    {"Label4", View::Of(Control::Label4), {4920, 120, 2415, 375}, true},
    {"Label3", View::Of(Control::Label3), {600, 5160, 6855, 375}, true},
    {"Image9", View::Of(Control::Image9), {120, 120, 4590, 315}, true},
    {"Image10", View::Of(Control::Image10), {4660, 143, 10, 240}, true},
    {"Label2", View::Of(Control::Label2), {7680, 120, 4335, 375}, true},
    {"Image3", View::Of(Control::Image3), {5280, 5160, 375, 255}, false},
    {"Label1", View::Of(Control::Label1), {8160, 2280, 2415, 375}, true},
    {"Image4", View::Of(Control::Image4), {8400, 3600, 840, 105}, false},
    {"Image5", View::Of(Control::Image5), {7440, 3840, 105, 600}, false},
    {"Image6", View::Of(Control::Image6), {8400, 3840, 840, 105}, false},
    {"Image7", View::Of(Control::Image7), {7800, 3840, 105, 600}, false},
    {"Image11", View::Of(Control::Image11), {6120, 3360, 3075, 1335}, true},
    {"Image12", View::Of(Control::Image12), {6000, 3360, 3225, 1335}, false},
    {"Image13", View::Of(Control::Image13), {720, 8760, 6900, 1335}, true},
    {"Image14", View::Of(Control::Image14), {7920, 8760, 6900, 1335}, true},
}};

// The same places in widget pixels when the design is shown at one pixel per 15 twips from the
// top left of the client area, in the order above. Each edge lies at the nearest pixel; the
// countdown's starting bar, whose two edges round to the same pixel, keeps one pixel.
const std::array<QRect, kDesignedPlaces.size()> kDesignedPixelsAtOnePixelPer15Twips = {{
    {41, 40, 40, 50},     // Image2_1
    {721, 40, 40, 50},    // Image2_18
    {41, 90, 40, 50},     // Image2_19
    {721, 390, 40, 50},   // Image2_144
    {328, 8, 161, 25},    // Label4
    {40, 344, 457, 25},   // Label3
    {8, 8, 306, 21},      // Image9
    {311, 10, 1, 16},     // Image10
    {512, 8, 289, 25},    // Label2
    {352, 344, 25, 17},   // Image3
    {544, 152, 161, 25},  // Label1
    {560, 240, 56, 7},    // Image4
    {496, 256, 7, 40},    // Image5
    {560, 256, 56, 7},    // Image6
    {520, 256, 7, 40},    // Image7
    {408, 224, 205, 89},  // Image11
    {400, 224, 215, 89},  // Image12
    {48, 584, 460, 89},   // Image13
    {528, 584, 460, 89},  // Image14
}};

void GameWindowTest::controlsStartAtTheirDesignPlaces_data() {
    QTest::addColumn<std::size_t>("row");
    for (std::size_t row = 0; row < kDesignedPlaces.size(); ++row) {
        QTest::newRow(kDesignedPlaces[row].name) << row;
    }
}

void GameWindowTest::controlsStartAtTheirDesignPlaces() {
    QFETCH(std::size_t, row);
    const DesignedPlace& designed = kDesignedPlaces[row];
    WindowUnderTest window;
    Form1& form = *window.form;
    const View view = designed.view;
    QCOMPARE(QRectF(form.left(view), form.top(view), form.width(view), form.height(view)),
             designed.twips);
    QCOMPARE(form.isShown(view), designed.shown);
    const QWidget& widget =
        view.isTile() ? form.tileView(view.tile()) : form.controlWidget(view.control());
    QCOMPARE(widget.geometry(), kDesignedPixelsAtOnePixelPer15Twips[row]);
    QCOMPARE(widget.objectName(), QLatin1String(designed.name));
}

// No control is left out of the table above, and the tile views cover the board in cells of a
// face's 40 x 50 pixels, the first at the template's right edge and top.
void GameWindowTest::everyViewLiesAtItsDesignedPixels() {
    for (const ControlDesign& design : kControlDesigns) {
        QVERIFY2(std::ranges::find(kDesignedPlaces, View::Of(design.control),
                                   &DesignedPlace::view) != kDesignedPlaces.end(),
                 design.name);
    }
    WindowUnderTest window;
    const Form1& form = *window.form;
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        const Cell cell = IndexToCell(n);
        QCOMPARE(form.tileView(n).geometry(),
                 QRect(41 + 40 * (cell.col - 1), 40 + 50 * (cell.row - 1), 40, 50));
    }
}

// Siblings added or restacked later lie higher.
void GameWindowTest::controlsStackInTheirDesignOrder() {
    WindowUnderTest window;
    const Form1& form = *window.form;
    const QObjectList& stack = form.centralWidget()->children();
    const auto height = [&](QWidget& widget) { return stack.indexOf(&widget); };
    for (std::size_t i = 1; i < kControlDesigns.size(); ++i) {
        QVERIFY2(height(form.controlWidget(kControlDesigns[i - 1].control)) <
                     height(form.controlWidget(kControlDesigns[i].control)),
                 kControlDesigns[i].name);
    }
    for (const ViewIndex n : {0, 1, kTileCount}) {
        QVERIFY(height(form.controlWidget(Control::Label2)) < height(form.tileView(n)));
        QVERIFY(height(form.tileView(n)) < height(form.controlWidget(Control::Image3)));
    }
}

void GameWindowTest::windowLook() {
    WindowUnderTest window;
    Form1& form = *window.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tessarin 6.0版"));
    const QList<QSize> iconSizes = form.windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));
    const QColor menuText =
        QApplication::palette("QMenu").color(QPalette::Active, QPalette::WindowText);
    QWidget* surface = form.centralWidget();
    QVERIFY(surface->autoFillBackground());
    QCOMPARE(surface->palette().color(QPalette::Window), menuText);
    QVERIFY(!form.menuBar()->isNativeMenuBar());
}

void GameWindowTest::captionsAreRedHeiOnOneLine() {
    WindowUnderTest window;
    for (const Control control :
         {Control::Label1, Control::Label2, Control::Label3, Control::Label4}) {
        const auto& caption = static_cast<const QLabel&>(window.form->controlWidget(control));
        QVERIFY(caption.text().isEmpty());
        QCOMPARE(caption.palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(caption.font().families().constFirst(), QStringLiteral("SimHei"));
        QVERIFY(caption.font().pointSizeF() <= 18.0);
        QVERIFY(caption.font().bold());
        QVERIFY(!caption.wordWrap());
        QVERIFY(caption.alignment() & Qt::AlignLeft);
        QCOMPARE(caption.focusPolicy(), Qt::NoFocus);
        QVERIFY2(QFontMetrics(caption.font()).inFont(QChar(0x8FDE)),
                 qPrintable(QFontInfo(caption.font()).family()));
    }
    window.form->setCaption(Control::Label2, "还有4次提示,F1键");
    QCOMPARE(static_cast<const QLabel&>(window.form->controlWidget(Control::Label2)).text(),
             QStringLiteral("还有4次提示,F1键"));
}

// What the player clicks or sees at a point is the topmost control there.
void GameWindowTest::controlsLieInTheirStackingOrder() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    form.menuAction(MenuItem::hard1).trigger();
    QWidget* surface = form.centralWidget();
    const auto topmostAt = [&](const QWidget& widget) {
        return surface->childAt(widget.geometry().center());
    };
    // The countdown bar may be a single pixel wide, too thin for childAt on every Qt, so its
    // place over its frame shows in the order of the siblings, which is the stacking order.
    const QWidget& frame = form.controlWidget(Control::Image9);
    const QWidget& bar = form.controlWidget(Control::Image10);
    QVERIFY(frame.geometry().contains(bar.geometry()));
    QVERIFY(surface->children().indexOf(&frame) < surface->children().indexOf(&bar));
    // The start picture lies over the tiles it covers; tiles elsewhere take their own clicks.
    QCOMPARE(topmostAt(form.controlWidget(Control::Image11)),
             &form.controlWidget(Control::Image11));
    QCOMPARE(topmostAt(form.tileView(1)), &form.tileView(1));
    QCOMPARE(topmostAt(form.tileView(144)), &form.tileView(144));
    // The line pieces lie over the tiles.
    form.setShown(View::Of(Control::Image4), true);
    form.setLeft(View::Of(Control::Image4), 615);
    form.setTop(View::Of(Control::Image4), 900);
    QCOMPARE(topmostAt(form.controlWidget(Control::Image4)), &form.controlWidget(Control::Image4));
    form.setShown(View::Of(Control::Image12), true);
    QCOMPARE(surface->childAt(form.controlWidget(Control::Image11).geometry().center()),
             &form.controlWidget(Control::Image12));
}

void GameWindowTest::exactTwipsAreKeptAndPlacedToTheNearestPixel() {
    WindowUnderTest window;
    Form1& form = *window.form;
    const View bar = View::Of(Control::Image10);
    form.setLeft(bar, 4652.5);
    form.setWidth(bar, 17.5);
    QCOMPARE(form.left(bar), 4652.5);
    QCOMPARE(form.width(bar), 17.5);
    QCOMPARE(form.controlWidget(Control::Image10).geometry(), QRect(310, 10, 1, 16));
    // The edges go to their nearest pixels, 310.17 and 611.5, so the width follows from them.
    form.setWidth(bar, 4520);
    QCOMPARE(form.controlWidget(Control::Image10).width(), 302);
}

void GameWindowTest::startPictureLooks() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    QWindow* handle = form.windowHandle();
    const QWidget& plain = form.controlWidget(Control::Image11);
    const QWidget& pointed = form.controlWidget(Control::Image12);
    const auto bothLooks = [&] { return std::pair(plain.isVisible(), pointed.isVisible()); };
    const QPoint background = form.centralWidget()->mapTo(&form, QPoint(900, 300));
    QVERIFY(form.centralWidget()->childAt(QPoint(900, 300)) == nullptr);

    QTest::mouseMove(handle, background);
    QCOMPARE(bothLooks(), std::pair(true, false));
    QTest::mouseMove(handle, window.CentreOf(plain));
    QCOMPARE(bothLooks(), std::pair(false, true));
    // The pointed-at look itself, a caption, a banner and the countdown leave it as it is.
    for (const QWidget* elsewhere : std::initializer_list<const QWidget*>{
             &pointed, &form.controlWidget(Control::Label2), &form.controlWidget(Control::Image13),
             &form.controlWidget(Control::Image9)}) {
        QTest::mouseMove(handle, window.CentreOf(*elsewhere));
        QCOMPARE(bothLooks(), std::pair(false, true));
    }
    QTest::mouseMove(handle, background);
    QCOMPARE(bothLooks(), std::pair(true, false));
}

void GameWindowTest::startPictureHidesForGoodAfterAClick() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    QWindow* handle = form.windowHandle();
    QWidget& plain = form.controlWidget(Control::Image11);
    QWidget& pointed = form.controlWidget(Control::Image12);
    const QPoint place = window.CentreOf(plain);
    QTest::mouseMove(handle, place);
    QVERIFY(pointed.isVisible());
    window.ClickThroughWindow(pointed);
    QVERIFY(!plain.isVisible() && !pointed.isVisible());
    QCOMPARE(form.game().state().tilesLeft, kTileCount);
    QVERIFY(form.tileView(1).isVisible());

    QTest::mouseMove(handle, form.centralWidget()->mapTo(&form, QPoint(900, 300)));
    QTest::mouseMove(handle, place);
    form.menuAction(MenuItem::hard1).trigger();
    QVERIFY(!plain.isVisible() && !pointed.isVisible());
}

void GameWindowTest::menuStartLeavesTheStartPicture() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    form.menuAction(MenuItem::hard1).trigger();
    QWidget& plain = form.controlWidget(Control::Image11);
    QVERIFY(plain.isVisible());
    form.game().state().score = 57;
    form.game().state().level = 3;
    window.ClickThroughWindow(plain);
    QCOMPARE(form.game().state().score, 0);
    QCOMPARE(form.game().state().level, 1);
    QVERIFY(!plain.isVisible());
    QVERIFY(!form.controlWidget(Control::Image12).isVisible());
}

// Nothing may wake the program while the player has not started: not the game's timers, nor
// any other timer the window keeps.
void GameWindowTest::noTimerRunsBeforeTheFirstDeal() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    QTest::qWait(200);
    const QList<QTimer*> timers = window.form->findChildren<QTimer*>();
    QCOMPARE(timers.size(), kTimerCount);
    for (const QTimer* timer : timers) {
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    }
}

// Collects the areas painted in a window, in its coordinates.
class PaintedArea : public QObject {
  public:
    explicit PaintedArea(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintedArea() override { qApp->removeEventFilter(this); }
    PaintedArea(const PaintedArea&) = delete;
    PaintedArea& operator=(const PaintedArea&) = delete;

    QRegion area;
    // The paint events each widget had.
    QHash<const QWidget*, int> paints;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr &&
            (widget == &window_ || window_.isAncestorOf(widget))) {
            const QRegion painted = static_cast<QPaintEvent*>(event)->region();
            area += painted.translated(widget->mapTo(&window_, QPoint(0, 0)));
            ++paints[widget];
        }
        return false;
    }

  private:
    QWidget& window_;
};

// A countdown tick moves the bar's left edge and width; what is painted again is the bar where
// it was and where it is, not the window around it.
void GameWindowTest::countdownTickRepaintsOnlyTheBar() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    form.menuAction(MenuItem::hard1).trigger();
    QTest::qWait(200);
    QWidget& bar = form.controlWidget(Control::Image10);
    const QRect before(bar.mapTo(&form, QPoint(0, 0)), bar.size());
    PaintedArea painted(form);
    form.game().TimerTick(Timer::Timer4);
    QTest::qWait(200);
    const QRect after(bar.mapTo(&form, QPoint(0, 0)), bar.size());
    QVERIFY(before != after);
    QVERIFY(!painted.area.isEmpty());
    QCOMPARE(painted.area.subtracted(QRegion(before).united(after)), QRegion());
}

// The bar is solid: as it grows over its frame once a second, the frame beneath it is not
// painted again, only the bar. (The first tick moves the bar off the pixel its starting width
// was rounded up to, which the frame must paint again.)
void GameWindowTest::countdownTicksLeaveTheFrameBeneathTheBarUnpainted() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    form.menuAction(MenuItem::hard1).trigger();
    form.game().TimerTick(Timer::Timer4);
    QTest::qWait(200);
    const QWidget& bar = form.controlWidget(Control::Image10);
    const QRect before = bar.geometry();
    PaintedArea painted(form);
    for (int tick = 0; tick < 3; ++tick) {
        const QRect covered = bar.geometry();
        form.game().TimerTick(Timer::Timer4);
        QTest::qWait(100);
        QVERIFY(bar.geometry().contains(covered));
    }
    QVERIFY(bar.geometry() != before);
    QVERIFY(painted.paints.value(&bar) > 0);
    QCOMPARE(painted.paints.value(&form.controlWidget(Control::Image9)), 0);
}

// The bar grows by less than a pixel a tick at zoom 1: a tick that leaves its pixels as they
// were wakes nothing to paint.
void GameWindowTest::countdownTickThatMovesNoPixelPaintsNothing() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    form.menuAction(MenuItem::hard1).trigger();
    QTest::qWait(200);
    const QWidget& bar = form.controlWidget(Control::Image10);
    int ticksInPlace = 0;
    for (int tick = 0; tick < 6; ++tick) {
        const QRect covered = bar.geometry();
        PaintedArea painted(form);
        form.game().TimerTick(Timer::Timer4);
        QTest::qWait(100);
        if (bar.geometry() == covered) {
            ++ticksInPlace;
            QCOMPARE(painted.paints.value(&bar), 0);
        }
    }
    QVERIFY(ticksInPlace > 0);
}

// Nothing beneath a dealt tile, a banner or the countdown frame is painted, so each paints every
// pixel of its view: its picture laid on the window's background, and that background where the
// picture falls short of the view, as it may by a device pixel at some ratios.
void GameWindowTest::viewsOnTheBareBackgroundPaintEveryPixel() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    form.menuAction(MenuItem::hard1).trigger();
    const QColor background = form.centralWidget()->palette().color(QPalette::Window);
    // The view alone, without its background, on a see-through canvas.
    const auto paintedAlone = [](PictureView& view) {
        QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        view.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
        return canvas;
    };
    const auto unpainted = [](const QImage& canvas) {
        int count = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                count += qAlpha(canvas.pixel(x, y)) != 255 ? 1 : 0;
            }
        }
        return count;
    };
    for (QWidget* widget :
         {static_cast<QWidget*>(&form.tileView(1)), &form.controlWidget(Control::Image13),
          &form.controlWidget(Control::Image14), &form.controlWidget(Control::Image9)}) {
        auto& view = static_cast<PictureView&>(*widget);
        QVERIFY(view.isVisible());
        QCOMPARE(unpainted(paintedAlone(view)), 0);

        view.setPictureSize(view.pictureSize() - QSizeF(1.5, 1.5));
        const QImage shortPicture = paintedAlone(view);
        QCOMPARE(unpainted(shortPicture), 0);
        QCOMPARE(shortPicture.pixelColor(view.width() - 1, view.height() - 1), background);
        QCOMPARE(shortPicture.pixelColor(0, view.height() - 1), background);
        QCOMPARE(shortPicture.pixelColor(view.width() - 1, 0), background);
    }
}

void GameWindowTest::viewsShowTheBackgroundBeneathThem_data() {
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QColor>("windowColour");
    QTest::newRow("the usual solid colour") << QString() << QColor();
    QTest::newRow("a see-through colour") << QString() << QColor(0x20, 0x60, 0xa0, 128);
    QTest::newRow("a gradient through a style sheet")
        << QStringLiteral(
               "QWidget { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
               "stop: 0 #203040, stop: 1 #a0c0e0); }")
        << QColor();
}

// Whatever the window's background, solid or not, given by the program, its colours or a style
// sheet (Qt's -stylesheet option), a dealt tile and a banner show their pictures over it as
// they would over that very background: never a colour that is not there, never what was
// painted there before.
void GameWindowTest::viewsShowTheBackgroundBeneathThem() {
    QFETCH(QString, styleSheet);
    QFETCH(QColor, windowColour);
    qApp->setStyleSheet(styleSheet);
    const auto plainAgain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    WindowUnderTest window;
    Form1& form = *window.form;
    if (windowColour.isValid()) {
        QPalette colours = form.centralWidget()->palette();
        colours.setColor(QPalette::Window, windowColour);
        form.centralWidget()->setPalette(colours);
    }
    QVERIFY(window.Show());
    form.menuAction(MenuItem::hard1).trigger();
    for (QWidget* widget :
         {static_cast<QWidget*>(&form.tileView(1)), &form.controlWidget(Control::Image13)}) {
        auto& view = static_cast<PictureView&>(*widget);
        QVERIFY(view.isVisible());
        const QRect place(view.mapTo(&form, QPoint(0, 0)), view.size());
        const QImage shown = form.grab(place).toImage();
        view.hide();
        const QImage beneath = form.grab(place).toImage();
        view.show();
        const QImage picture =
            DrawnOnce(*view.recipe(), view.pictureSize(), view.devicePixelRatioF());
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), ShownOver(picture, beneath));
    }
}

}  // namespace tessarin

QTEST_MAIN(tessarin::GameWindowTest)
#include "game_window_test.moc"
