// What a player feels of quick clicks: a double-click on one thing is one click on that thing,
// every other press is a click, and a press whose first half closed a window does nothing to
// the window beneath. All through the system's mouse events, so that Qt itself decides which
// press is a double-click and where it goes.
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include "companions/about_window.h"
#include "companions/splash_window.h"
#include "rules/path_search.h"
#include "tests/support/under_wine.h"
#include "tests/window/system_mouse.h"
#include "tests/window/window_test_support.h"

namespace tessarin {
namespace {

// Some joinable pair on the board, the cells in reading order.
std::pair<Cell, Cell> SomeJoinablePair(const Form1& form) {
    // The search gives an optional, and the value is taken without a fallback, so a board that
    // holds a joinable pair is a precondition: callers deal first.
    const auto pair = FirstJoinablePair(form.game().state().board);
    Q_ASSERT(pair.has_value());
    return *pair;
}

// Asks the game and the drawing separately: the game must hold n as its selected index, and the
// face of view n must be drawn highlighted. Either one alone is not enough.
bool OnlySelected(const Form1& form, ViewIndex n) {
    const GameState& state = form.game().state();
    return state.tileSelected && state.selectedIndex == n && form.face(n).highlighted;
}

// A window that deals a game with the same seed as many times, for comparing boards.
Board BoardAfterDeals(int deals) {
    // The window is never shown, since triggering the menu action is enough to deal. The board is
    // returned by value and so outlives this window, and with deals at 0 it is the board as it
    // stands before any deal.
    WindowUnderTest dealt;
    for (int i = 0; i < deals; ++i) {
        dealt.form->menuAction(MenuItem::hard1).trigger();
    }
    return dealt.form->game().state().board;
}

}  // namespace

// Qt Test runs each slot once per row added by the slot of the same name ending in _data. Every
// test builds its own WindowUnderTest, so no row sees the selection or the board another row left
// behind.
class ClicksTest : public QObject {
    Q_OBJECT

  private slots:
    void aDoubleClickIsOneClick_data();
    void aDoubleClickIsOneClick();
    void aQuickPressOnATileBesideIsAClick_data();
    void aQuickPressOnATileBesideIsAClick();
    void aViewNowShowingAnotherTileTakesTheSecondPress_data();
    void aViewNowShowingAnotherTileTakesTheSecondPress();
    void aPressThatClosedAWindowDoesNothingBeneath_data();
    void aPressThatClosedAWindowDoesNothingBeneath();
};

// The last two values press the same start picture and differ only in whether a board was already
// dealt beneath it.
enum class DoubleClicked {
    Tile,
    PartnerBanner,
    HomeBanner,
    PairCount,
    StartPicture,
    StartOverBoard
};

void ClicksTest::aDoubleClickIsOneClick_data() {
    // QFETCH finds the column by this name and type, so the two must change together.
    QTest::addColumn<DoubleClicked>("target");
    QTest::newRow("a tile, still showing the same tile") << DoubleClicked::Tile;
    QTest::newRow("Image13 opens one page") << DoubleClicked::PartnerBanner;
    QTest::newRow("Image14 opens one page") << DoubleClicked::HomeBanner;
    QTest::newRow("Label1 counts once") << DoubleClicked::PairCount;
    QTest::newRow("the start picture deals once and selects nothing")
        << DoubleClicked::StartPicture;
    QTest::newRow("the start picture over a board dealt from the menu")
        << DoubleClicked::StartOverBoard;
}

// The second press comes where the first one did; the start picture's first click hides it,
// so Qt gives the second press to the tile beneath.
void ClicksTest::aDoubleClickIsOneClick() {
    QFETCH(DoubleClicked, target);
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    const GameState& state = form.game().state();
    constexpr ViewIndex kTile = 20;
    // The slow first click stands apart from whatever was pressed before it, and the quick second
    // one follows closely enough to be taken as its second half.
    const auto doubleClick = [](const Spot& spot) {
        Click(spot, kSlowly);
        Click(spot, kQuickly);
    };

    switch (target) {
        case DoubleClicked::Tile: {
            form.menuAction(MenuItem::hard1).trigger();
            // Attached after the deal and before the presses, so it counts what these two presses
            // emit and nothing earlier.
            QSignalSpy clicks(&form.tileView(kTile), &PictureView::clicked);
            doubleClick(MiddleOf(form.tileView(kTile)));
            QCOMPARE(clicks.size(), 1);
            QVERIFY(OnlySelected(form, kTile));
            break;
        }
        case DoubleClicked::PartnerBanner:
            doubleClick(MiddleOf(form.controlWidget(Control::Image13)));
            // Comparing the whole list checks the address and the number of openings at once: a
            // second opening would make it two entries long.
            QCOMPARE(window.launcher.opened, QStringList{web_address::kPartnerSite});
            break;
        case DoubleClicked::HomeBanner:
            doubleClick(MiddleOf(form.controlWidget(Control::Image14)));
            QCOMPARE(window.launcher.opened, QStringList{web_address::kHomePage});
            break;
        case DoubleClicked::PairCount:
            doubleClick(MiddleOf(form.controlWidget(Control::Label1)));
            QCOMPARE(state.revealClicks, 1);
            break;
        case DoubleClicked::StartPicture:
        case DoubleClicked::StartOverBoard: {
            // The start picture deals one board more than there was before. With none dealt the
            // result must equal BoardAfterDeals(1), with one dealt from the menu
            // BoardAfterDeals(2); a double-click that dealt twice would give the board after one
            // deal more.
            const int dealsBefore = target == DoubleClicked::StartOverBoard ? 1 : 0;
            if (dealsBefore > 0) {
                form.menuAction(MenuItem::hard1).trigger();
            }
            // Pointed at, the start picture shows its other look, which takes the press.
            const Spot start = MiddleOf(form.controlWidget(Control::Image11));
            // Two moves one pixel apart, so that the second is a real change of position wherever
            // the pointer was before.
            QTest::mouseMove(start.window, start.at - QPoint(0, 1));
            QTest::mouseMove(start.window, start.at);
            // Makes sure the other look is up before the press; otherwise the double-click would
            // begin on Image11 and try a different path.
            QVERIFY(form.isShown(View::Of(Control::Image12)));
            doubleClick(start);
            QVERIFY(!form.isShown(View::Of(Control::Image11)));
            QVERIFY(!form.isShown(View::Of(Control::Image12)));
            // The second press must have had a tile under it. Without this check the test for no
            // selection would also pass over bare background.
            QVERIFY(qobject_cast<TileView*>(form.childAt(start.at)) != nullptr);
            QVERIFY(state.board == BoardAfterDeals(dealsBefore + 1));
            QVERIFY(!state.tileSelected);
            // View indices run from 1 to kTileCount inclusive. The faces are checked as well as
            // the state, since a highlight could be left drawn with nothing selected.
            for (ViewIndex n = 1; n <= kTileCount; ++n) {
                QVERIFY(!form.face(n).highlighted);
            }
            break;
        }
    }
}

// What lies under the first press. TileBeside and EmptiedCell are pressed beyond the right edge of
// B, the others beyond its left edge.
enum class FirstPress { TileBeside, Background, EmptiedCell, Caption, Frame };

void ClicksTest::aQuickPressOnATileBesideIsAClick_data() {
    QTest::addColumn<FirstPress>("first");
    QTest::newRow("tile A, then tile B beside it: a click on each") << FirstPress::TileBeside;
    QTest::newRow("the background, then a tile") << FirstPress::Background;
    QTest::newRow("an emptied cell, then a tile") << FirstPress::EmptiedCell;
    QTest::newRow("a caption, then a tile") << FirstPress::Caption;
    QTest::newRow("the countdown frame, then a tile") << FirstPress::Frame;
}

// The two presses land 4 pixels apart on either side of an edge of tile B: close enough for Qt
// to make the second one a double-click on B.
void ClicksTest::aQuickPressOnATileBesideIsAClick() {
    QFETCH(FirstPress, first);
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    form.menuAction(MenuItem::hard1).trigger();
    GameState& state = form.game().state();
    constexpr ViewIndex kB = 19;  // the first tile of the second row
    constexpr ViewIndex kRightOfB = kB + 1;
    const TileView& b = form.tileView(kB);
    const int middle = b.height() / 2;
    const bool rightEdge = first == FirstPress::TileBeside || first == FirstPress::EmptiedCell;
    // Positions are in B's own coordinates, where its pixels run from 0 to width - 1. On the right
    // the presses are at width + 1 and width - 3, on the left at -3 and 1: 4 pixels apart each
    // time, the first outside B and the second inside.
    const Spot firstSpot = rightEdge ? SpotOf(b, {b.width() + 1, middle}) : SpotOf(b, {-3, middle});
    const Spot second = rightEdge ? SpotOf(b, {b.width() - 3, middle}) : SpotOf(b, {1, middle});
    // Something that is not a tile, put left of B in the ring, level with B's middle.
    const auto putLeftOfB = [&](Control control) {
        const View view = View::Of(control);
        // The control's right edge meets B's left edge, so the press at x = -3 falls on the
        // control. For the height, a tile with top 100 and height 40 and a control of height 20
        // give 100 + (40 - 20) / 2 = 110, so both have their middle at 120.
        form.setLeft(view, form.left(View::Tile(kB)) - form.width(view));
        form.setTop(
            view, form.top(View::Tile(kB)) + (form.height(View::Tile(kB)) - form.height(view)) / 2);
    };
    switch (first) {
        case FirstPress::EmptiedCell:
            // The cell and its view are emptied together, so that the board and the window still
            // agree when the press comes.
            state.board.set(IndexToCell(kRightOfB), kEmpty);
            form.setShown(View::Tile(kRightOfB), false);
            break;
        case FirstPress::Caption:
            putLeftOfB(Control::Label4);
            break;
        case FirstPress::Frame:
            putLeftOfB(Control::Image9);
            break;
        case FirstPress::TileBeside:
        case FirstPress::Background:
            break;
    }
    // This stays right for EmptiedCell too, because childAt passes over hidden children and the
    // emptied view is hidden.
    const QWidget* firstPressed = form.centralWidget();  // the background
    switch (first) {
        case FirstPress::TileBeside:
            firstPressed = &form.tileView(kRightOfB);
            break;
        case FirstPress::Caption:
            firstPressed = &form.controlWidget(Control::Label4);
            break;
        case FirstPress::Frame:
            firstPressed = &form.controlWidget(Control::Image9);
            break;
        case FirstPress::Background:
        case FirstPress::EmptiedCell:
            break;
    }
    // Guards the geometry above: if a layout change put something else under the first press, the
    // row would no longer test what its name says.
    QCOMPARE(form.childAt(firstSpot.at), firstPressed);
    // Neighbouring tiles of one kind are joinable, so in that case a click on each is a match and
    // not a change of selection. This is worked out before the clicks, because a match empties
    // both cells and the kinds could no longer be compared.
    const bool pairs = first == FirstPress::TileBeside &&
                       state.board.at(IndexToCell(kB)) == state.board.at(IndexToCell(kRightOfB));

    Click(firstSpot, kSlowly);
    Click(second, kQuickly);
    if (pairs) {
        QCOMPARE(state.board.at(IndexToCell(kB)), kEmpty);
        QCOMPARE(state.tilesLeft, kTileCount - 2);
    } else {
        // With no match, the second click must leave B as the selected tile, whatever the first
        // press did.
        QVERIFY(OnlySelected(form, kB));
    }
}

// Two ways in which a view pressed a moment ago is no longer the same tile to the player, or never
// took the first press at all.
enum class ShownAnew { TileSlidIn, ClickDroppedInPause };

void ClicksTest::aViewNowShowingAnotherTileTakesTheSecondPress_data() {
    QTest::addColumn<ShownAnew>("how");
    QTest::newRow("tile A matched, a tile slid into its view") << ShownAnew::TileSlidIn;
    QTest::newRow("tile A dropped by the game in the pause of a match")
        << ShownAnew::ClickDroppedInPause;
}

void ClicksTest::aViewNowShowingAnotherTileTakesTheSecondPress() {
    QFETCH(ShownAnew, how);
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    const GameState& state = form.game().state();
    ViewIndex a = 0;
    if (how == ShownAnew::TileSlidIn) {
        // Level 2 slides tiles up: the tile below A takes its cell.
        form.game().hard2_Click();
        // In reading order the first cell is never in a lower row than the second, which makes it
        // the one to take as A: it needs a row beneath it to slide up from.
        const auto [first, second] = SomeJoinablePair(form);
        a = CellToIndex(first);
        QVERIFY(first.row < kPlayRows);
        // The second cell is clicked first so that the click completing the match lands on A. The
        // quick press at the end then falls on the view that was pressed last, as a double-click
        // needs.
        Click(MiddleOf(form.tileView(CellToIndex(second))), kSlowly);
        Click(MiddleOf(form.tileView(a)), kSlowly);
        // Still shown after its tile was matched, so another tile has taken the cell.
        QVERIFY(form.isShown(View::Tile(a)));
    } else {
        form.menuAction(MenuItem::hard1).trigger();
        const auto [first, second] = SomeJoinablePair(form);
        // A must be outside the pair. If the pair does not start at view 1, then view 1 comes
        // before both of its cells in reading order; if it does, the last view is used instead.
        a = CellToIndex(first) == 1 ? kTileCount : 1;
        Click(MiddleOf(form.tileView(CellToIndex(first))), kSlowly);
        const Spot pairing = MiddleOf(form.tileView(CellToIndex(second)));
        // Press and release are sent separately so that the timer can be queued between them. The
        // release completes the match, and the pause inside it runs the timer, so the release
        // returns only after the click on A has been tried.
        SendMouse(pairing, QEvent::MouseButtonPress, kSlowly);
        bool inPause = false;
        QTimer::singleShot(0, &form, [&] {
            inPause = form.game().matchPending();
            Click(MiddleOf(form.tileView(a)), kSlowly);
        });
        SendMouse(pairing, QEvent::MouseButtonRelease, milliseconds(10));
        QVERIFY(inPause);
        // The click during the pause left no selection, so a selection seen at the end can only
        // come from the quick press.
        QVERIFY(!state.tileSelected);
    }
    Click(MiddleOf(form.tileView(a)), kQuickly);
    QVERIFY(OnlySelected(form, a));
}

enum class ClosedWindow { HelpPage, MessageBox, AboutWindow };

void ClicksTest::aPressThatClosedAWindowDoesNothingBeneath_data() {
    QTest::addColumn<ClosedWindow>("closed");
    QTest::newRow("the help page's text") << ClosedWindow::HelpPage;
    QTest::newRow("a message box's OK") << ClosedWindow::MessageBox;
    QTest::newRow("the about window's OK") << ClosedWindow::AboutWindow;
}

// The first press closes a window over the board; the second press, a double-click to Qt, goes
// to the tile that lay beneath.
void ClicksTest::aPressThatClosedAWindowDoesNothingBeneath() {
    QFETCH(ClosedWindow, closed);
    if (closed == ClosedWindow::AboutWindow) {
        SKIP_UNDER_WINE("the about window's OK lies over no tile, placed with no window manager");
    }
    // The companion windows get a launcher of their own, so the check on window.launcher at the
    // end concerns the board's window alone. Both objects are declared before the window because
    // its callbacks hold references to them.
    RecordingLauncher companionLauncher;
    SplashState splash{true, 0};
    WindowUnderTest window(
        CompanionWindows{[&](QWidget* parent) { ShowHelpPage(parent, companionLauncher, splash); },
                         [&](QWidget* parent) { ShowAboutWindow(parent, companionLauncher); }});
    QVERIFY(window.Show());
    Form1& form = *window.form;
    form.menuAction(MenuItem::hard1).trigger();
    GameState& state = form.game().state();
    // A copy, since state is a reference to the live game and would follow any change.
    const Board board = state.board;

    QPoint pressedAt;
    // Queued before the command is given, because the command does not return while its modal
    // window is open; the timer fires in that window's own event loop and closes it from there.
    QTimer::singleShot(0, &form, [&] {
        QWidget* open = QApplication::activeModalWidget();
        QVERIFY(open != nullptr && QTest::qWaitForWindowExposed(open));
        const QWidget* closer = nullptr;
        switch (closed) {
            case ClosedWindow::HelpPage:
                closer = open->findChild<QLabel*>(QStringLiteral("Label1"));
                break;
            case ClosedWindow::MessageBox:
                closer = qobject_cast<QMessageBox*>(open)->buttons().constFirst();
                break;
            case ClosedWindow::AboutWindow:
                closer = open->findChild<QAbstractButton*>(QStringLiteral("cmdOK"));
                break;
        }
        QVERIFY(closer != nullptr);
        const Spot spot = MiddleOf(*closer);
        // Kept as a screen position, because the closed window's own coordinates mean nothing once
        // it has gone.
        pressedAt = Global(spot);
        Click(spot, kSlowly);
    });
    switch (closed) {
        case ClosedWindow::HelpPage:
            form.menuAction(MenuItem::hard_help).trigger();
            break;
        case ClosedWindow::MessageBox:
            // With no reshuffles left, F2 brings up the message box and leaves the board as it is.
            state.reshufflesLeft = 0;
            QTest::keyClick(form.windowHandle(), Qt::Key_F2);
            break;
        case ClosedWindow::AboutWindow:
            form.menuAction(MenuItem::hard_about).trigger();
            break;
    }
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    const Spot beneath = SpotOnScreen(form, pressedAt);
    // A tile, or the start picture that a game started from the menu leaves over the board.
    const QWidget* under = form.childAt(beneath.at);
    // The closing spot depends on where the windows were placed. Were nothing clickable beneath
    // it, the checks below would pass without trying anything.
    QVERIFY2(qobject_cast<const TileView*>(under) != nullptr ||
                 under == &form.controlWidget(Control::Image11),
             "nothing clickable lies beneath the closing press");

    Click(beneath, kQuickly);
    QVERIFY(!state.tileSelected);
    QVERIFY(state.board == board);
    // Covers the case where the start picture lies beneath: had it taken the press, it would be
    // hidden and a new board dealt.
    QVERIFY(form.isShown(View::Of(Control::Image11)));
    QVERIFY(window.launcher.opened.isEmpty());
}

}  // namespace tessarin

QTEST_MAIN(tessarin::ClicksTest)
#include "clicks_test.moc"
