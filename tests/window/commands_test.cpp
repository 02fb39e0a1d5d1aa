// The player's commands: the menu bar, the keys, the banners, the pair count, the help and
// about windows, message boxes, and every way of closing the window.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <optional>

#include "rules/path_search.h"
#include "window_test_support.h"

namespace tessarin {
namespace {

// Hidden actions are left out and separators become "-", in menu order, so comparing with a list
// checks captions, order and grouping together. A caption, a separator and a caption give three
// entries, the middle one "-".
QStringList VisibleTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        if (action->isVisible()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
    }
    return texts;
}

// The cast is not checked at run time, so the control passed in must be one that is a QLabel.
QString CaptionOf(const Form1& form, Control label) {
    return static_cast<const QLabel&>(form.controlWidget(label)).text();
}

enum class KeyTarget { Window, TileView, Caption };

// Where the key goes in: through the window as the system would deliver it, or straight to a
// control, from which it must reach the window's key handler.
void PressKey(WindowUnderTest& window, KeyTarget target, Qt::Key key,
              Qt::KeyboardModifiers modifiers) {
    // The Window route needs the window to have been shown, since windowHandle is null until the
    // native window exists. The other two hand the key to a child widget, which has to let it pass
    // up to the form.
    switch (target) {
        case KeyTarget::Window:
            QTest::keyClick(window.form->windowHandle(), key, modifiers);
            break;
        case KeyTarget::TileView:
            QTest::keyClick(&window.form->tileView(20), key, modifiers);
            break;
        case KeyTarget::Caption:
            QTest::keyClick(&window.form->controlWidget(Control::Label2), key, modifiers);
            break;
    }
}

// Some joinable pair on the board, the cells in reading order.
std::pair<Cell, Cell> SomeJoinablePair(const Form1& form) {
    // Taken without a fallback for an empty result, so the board must already be dealt and hold a
    // joinable pair.
    const auto pair = FirstJoinablePair(form.game().state().board);
    Q_ASSERT(pair.has_value());
    return *pair;
}

// Every tile view is shown exactly when its cell holds a tile, with that tile's kind.
bool ViewsMatchBoard(const Form1& form) {
    // A mismatch is a view shown over an empty cell, one hidden over a tile, or a shown face of
    // the wrong kind. The kind of a hidden view is not compared, since whatever it last showed is
    // not visible.
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        const Kind kind = form.game().state().board.at(IndexToCell(n));
        if (form.isShown(View::Tile(n)) != (kind != kEmpty) ||
            (kind != kEmpty && form.face(n).kind != kind)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Rows come from the slots ending in _data. Tests that send keys or clicks through the window call
// Show first, while those that only trigger menu actions or read captions work on a form that was
// never shown.
class CommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void menuRightAfterCreation();
    void hiddenItemsKeepTheirCaptions();
    void keysRunTheirCommandsBeforeTheFirstDeal_data();
    void keysRunTheirCommandsBeforeTheFirstDeal();
    void otherKeysDoNothing();
    void closingCallsTheLauncherOnce_data();
    void closingCallsTheLauncherOnce();
    void bannersOpenTheirPages();
    void pairCountCountsItsClicks();
    void helpAndAboutAreShownOverTheWindow();
    void timersRunWhileAModalWindowIsOpen();
    void messageBoxLook();
    void commandsDuringTheJoiningLinesPause_data();
    void commandsDuringTheJoiningLinesPause();
    void closingDuringThePauseDeletesTheWindowAfterTheClick();
};

void CommandsTest::menuRightAfterCreation() {
    WindowUnderTest window;
    Form1& form = *window.form;
    // Only two titles appear although the form has three top menus: s2 is hidden, which is checked
    // below together with the title it keeps.
    QCOMPARE(VisibleTexts(form.menuBar()->actions()),
             QStringList({QStringLiteral("游戏"), QStringLiteral("帮助")}));
    QCOMPARE(VisibleTexts(form.topMenu(TopMenu::s1).actions()),
             QStringList(
                 {"开始", "提示(F1)", "重排(F2)", "-", "最难", "中等", "最易", "-", "退出(Esc)"}));
    QCOMPARE(VisibleTexts(form.topMenu(TopMenu::s3).actions()),
             QStringList({"帮助", "广告", "关于"}));
    QVERIFY(!form.topMenu(TopMenu::s2).menuAction()->isVisible());
    QCOMPARE(form.topMenu(TopMenu::s2).title(), QStringLiteral("网络游戏"));

    QVERIFY(form.menuAction(MenuItem::hard1).isEnabled());
    // These two are disabled until a game is dealt, but that binds the menu only: the F1 and F2
    // keys work from the start, as keysRunTheirCommandsBeforeTheFirstDeal checks.
    QVERIFY(!form.menuAction(MenuItem::hint).isEnabled());
    QVERIFY(!form.menuAction(MenuItem::hint11).isEnabled());
    QVERIFY(form.menuAction(MenuItem::exit).isEnabled());
    QVERIFY(form.menuAction(MenuItem::hard_net).isEnabled());
    // The three difficulty items are checked together to show that the middle one alone is marked
    // at the start.
    QVERIFY(!form.menuAction(MenuItem::dif1).isChecked());
    QVERIFY(form.menuAction(MenuItem::dif2).isChecked());
    QVERIFY(!form.menuAction(MenuItem::dif3).isChecked());
    // The keys named in the captions belong to the key handler: no action has a shortcut.
    for (int i = 0; i < kMenuItemCount; ++i) {
        // The cast walks the enumeration from 0, so its values have to run without gaps up to
        // kMenuItemCount. An action with a shortcut would take the key before the form's key
        // handler saw it.
        QVERIFY(form.menuAction(static_cast<MenuItem>(i)).shortcuts().isEmpty());
    }
}

void CommandsTest::hiddenItemsKeepTheirCaptions() {
    WindowUnderTest window;
    // These levels cannot be reached from the visible menu, but their actions exist with full
    // captions, so the texts are checked apart from the visible lists.
    const QList<std::pair<MenuItem, QString>> levels = {
        {MenuItem::hard2, "开始（2）向上"},       {MenuItem::hard3, "开始（3）向下"},
        {MenuItem::hard4, "开始（4）向左"},       {MenuItem::hard5, "开始（5）向右"},
        {MenuItem::hard6, "开始（6）向上下中间"}, {MenuItem::hard7, "开始（7）向左右中间"},
    };
    for (const auto& [item, caption] : levels) {
        QCOMPARE(window.form->menuAction(item).text(), caption);
        QVERIFY(!window.form->menuAction(item).isVisible());
    }
}

void CommandsTest::keysRunTheirCommandsBeforeTheFirstDeal_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<KeyTarget>("target");
    QTest::addColumn<Control>("caption");
    QTest::addColumn<QString>("text");
    // The captions as they read after a single use: nine hints left after F1, one reshuffle left
    // after F2.
    const QString hint = QStringLiteral("还有9次提示,F1键");
    const QString reshuffle = QStringLiteral("1次重排,F2键");
    QTest::newRow("F1") << Qt::Key_F1 << Qt::KeyboardModifiers() << KeyTarget::Window
                        << Control::Label2 << hint;
    // The rows with Shift, Alt and Ctrl expect the same text as the plain key, so the key handler
    // must not look at modifiers.
    QTest::newRow("Shift+F1") << Qt::Key_F1 << Qt::KeyboardModifiers(Qt::ShiftModifier)
                              << KeyTarget::Window << Control::Label2 << hint;
    QTest::newRow("Alt+F1 on a tile view") << Qt::Key_F1 << Qt::KeyboardModifiers(Qt::AltModifier)
                                           << KeyTarget::TileView << Control::Label2 << hint;
    QTest::newRow("F2") << Qt::Key_F2 << Qt::KeyboardModifiers() << KeyTarget::Window
                        << Control::Label4 << reshuffle;
    QTest::newRow("Ctrl+F2 on a caption")
        << Qt::Key_F2 << Qt::KeyboardModifiers(Qt::ControlModifier) << KeyTarget::Caption
        << Control::Label4 << reshuffle;
}

void CommandsTest::keysRunTheirCommandsBeforeTheFirstDeal() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(KeyTarget, target);
    QFETCH(Control, caption);
    QFETCH(QString, text);
    WindowUnderTest window;
    QVERIFY(window.Show());
    // Shows that the menu item is disabled at the moment the key is pressed, so the command cannot
    // have gone through the action.
    QVERIFY(!window.form->menuAction(MenuItem::hint).isEnabled());
    PressKey(window, target, key, modifiers);
    QCOMPARE(CaptionOf(*window.form, caption), text);
    QVERIFY(window.form->isVisible());
}

void CommandsTest::otherKeysDoNothing() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    // A copy taken before the keys; a reference would change with the game and the comparisons
    // below would compare it with itself.
    const GameState before = window.form->game().state();
    for (const Qt::Key key : {Qt::Key_F3, Qt::Key_Space, Qt::Key_Return, Qt::Key_A}) {
        QTest::keyClick(window.form->windowHandle(), key);
    }
    QCOMPARE(window.form->game().state().hintsLeft, before.hintsLeft);
    QCOMPARE(window.form->game().state().reshufflesLeft, before.reshufflesLeft);
    QVERIFY(window.form->isVisible());
    QVERIFY(window.launcher.opened.isEmpty());
}

// Each route must end in the same closing: the window hidden, its timers stopped and one page
// opened.
enum class CloseRoute { MenuExit, Escape, ShiftEscape, EscapeOnTileView, CloseButton };

void CommandsTest::closingCallsTheLauncherOnce_data() {
    QTest::addColumn<CloseRoute>("route");
    QTest::newRow("menu 退出(Esc)") << CloseRoute::MenuExit;
    QTest::newRow("Esc") << CloseRoute::Escape;
    QTest::newRow("Shift+Esc") << CloseRoute::ShiftEscape;
    QTest::newRow("Esc on a tile view") << CloseRoute::EscapeOnTileView;
    QTest::newRow("close button") << CloseRoute::CloseButton;
}

void CommandsTest::closingCallsTheLauncherOnce() {
    QFETCH(CloseRoute, route);
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    // A game is dealt first so that there are running timers for the closing to stop.
    form.menuAction(MenuItem::hard1).trigger();
    switch (route) {
        case CloseRoute::MenuExit:
            form.menuAction(MenuItem::exit).trigger();
            break;
        case CloseRoute::Escape:
            QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
            break;
        case CloseRoute::ShiftEscape:
            QTest::keyClick(form.windowHandle(), Qt::Key_Escape, Qt::ShiftModifier);
            break;
        case CloseRoute::EscapeOnTileView:
            // Goes to the tile view itself, so the window closes only if the view passes the key
            // up to the form.
            QTest::keyClick(&form.tileView(1), Qt::Key_Escape);
            break;
        case CloseRoute::CloseButton:
            // Closing the native window takes the path of the title bar's close button, without
            // passing through the key handler or the menu.
            form.windowHandle()->close();
            break;
    }
    QVERIFY(!form.isVisible());
    QCOMPARE(window.launcher.opened, QStringList{web_address::kPartnerSite});
    // The window's timers have gone with it.
    for (int i = 0; i < kTimerCount; ++i) {
        QVERIFY(!form.isGameTimerRunning(static_cast<Timer>(i)));
    }
    // Qt sends a close event even to a widget that is already hidden, so this reaches the form a
    // second time. The page must still have been opened only once.
    form.close();
    QCOMPARE(window.launcher.opened.size(), 1);
}

void CommandsTest::bannersOpenTheirPages() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    window.ClickThroughWindow(form.controlWidget(Control::Image13));
    window.ClickThroughWindow(form.controlWidget(Control::Image14));
    QCOMPARE(window.launcher.opened,
             QStringList({web_address::kPartnerSite, web_address::kHomePage}));
    // The partner page appears a second time here although its banner has already opened it: a
    // click on the banner does not use up the page that closing opens.
    form.close();
    QCOMPARE(window.launcher.opened, QStringList({web_address::kPartnerSite, web_address::kHomePage,
                                                  web_address::kPartnerSite}));
}

void CommandsTest::pairCountCountsItsClicks() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    // The other three captions are clicked first, while the count is still 0, so a click wrongly
    // counted from any of them would show at once.
    for (const Control ignored : {Control::Label2, Control::Label3, Control::Label4}) {
        window.ClickThroughWindow(form.controlWidget(ignored));
    }
    QCOMPARE(form.game().state().revealClicks, 0);
    for (int i = 0; i < 6; ++i) {
        window.ClickThroughWindow(form.controlWidget(Control::Label1));
    }
    QCOMPARE(form.game().state().revealClicks, 6);
}

void CommandsTest::helpAndAboutAreShownOverTheWindow() {
    // Records which companion was asked for and with which parent. It is declared before the
    // window because the callbacks refer to it.
    QList<std::pair<QString, QWidget*>> shown;
    WindowUnderTest window(CompanionWindows{
        [&](QWidget* parent) { shown << std::pair(QStringLiteral("help"), parent); },
        [&](QWidget* parent) { shown << std::pair(QStringLiteral("about"), parent); }});
    Form1& form = *window.form;
    // Four items are triggered but three entries expected: hard_help asks for help, advertise and
    // hard_about both ask for the about window, and hard_net asks for nothing.
    for (const MenuItem item :
         {MenuItem::hard_help, MenuItem::advertise, MenuItem::hard_about, MenuItem::hard_net}) {
        form.menuAction(item).trigger();
    }
    QCOMPARE(shown, (QList<std::pair<QString, QWidget*>>{
                        {"help", &form}, {"about", &form}, {"about", &form}}));
    // Asking for a companion neither shows the form, which was never shown in this test, nor opens
    // a page.
    QVERIFY(form.isVisible() == false && window.launcher.opened.isEmpty());
}

// The countdown goes on while the help page is open.
void CommandsTest::timersRunWhileAModalWindowIsOpen() {
    Twips widthWhileOpen = 0;
    WindowUnderTest window(CompanionWindows{[&](QWidget* parent) {
                                                // Stands in for the help page: its exec keeps an
                                                // event loop running inside the menu command until
                                                // the timer accepts it after 1150 ms, so the
                                                // countdown has to tick within that loop.
                                                QDialog help(parent);
                                                QTimer::singleShot(1150, &help, &QDialog::accept);
                                                help.exec();
                                            },
                                            {}});
    QVERIFY(window.Show());
    Form1& form = *window.form;
    form.menuAction(MenuItem::hard1).trigger();
    form.menuAction(MenuItem::hard_help).trigger();
    // Read straight after the command returns, with no waiting in between, so the width is the one
    // reached while the dialog was open.
    widthWhileOpen = form.width(View::Of(Control::Image10));
    QCOMPARE(widthWhileOpen, 20.0);
    QVERIFY(form.isGameTimerRunning(Timer::Timer4));
}

void CommandsTest::messageBoxLook() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    // With reshuffles used up, F2 answers with the message box.
    form.game().state().reshufflesLeft = 0;
    // Must exist before the key is sent: keyClick does not return until the modal box has been
    // closed.
    MessageBoxCloser closer;
    bool modal = false;
    // Modality and parent can be read only while the box is open, so they are noted here and
    // checked afterwards. The null test comes first because the parent is asked of the same
    // pointer.
    closer.onOpen = [&] {
        modal = QApplication::activeModalWidget() != nullptr &&
                QApplication::activeModalWidget()->parentWidget() == &form;
    };
    QTest::keyClick(form.windowHandle(), Qt::Key_F2);
    // Also guards the next line, as constFirst needs a list that is not empty.
    QCOMPARE(closer.seen.size(), 1);
    const SeenMessage& message = closer.seen.constFirst();
    QCOMPARE(message.title, QStringLiteral("提示"));
    QCOMPARE(message.text, QStringLiteral("重排机会用完!"));
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QCOMPARE(message.buttons, QStringList{QStringLiteral("确定")});
    QVERIFY(modal);
}

// The commands that replace the board, rearrange it, ask for a hint or close the window, each
// given while a match is still waiting to finish.
enum class DuringPause { NewGameFromMenu, ReshuffleKey, HintKey, MenuExit };

void CommandsTest::commandsDuringTheJoiningLinesPause_data() {
    QTest::addColumn<DuringPause>("command");
    QTest::newRow("开始 from the menu") << DuringPause::NewGameFromMenu;
    QTest::newRow("F2") << DuringPause::ReshuffleKey;
    QTest::newRow("F1") << DuringPause::HintKey;
    QTest::newRow("退出(Esc)") << DuringPause::MenuExit;
}

// Whatever runs while a match shows its line, the click ends cleanly and every view still
// shows its cell.
void CommandsTest::commandsDuringTheJoiningLinesPause() {
    QFETCH(DuringPause, command);
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    // Stands ready in case a command opens a message box, which would otherwise hold the click up.
    MessageBoxCloser closer;
    form.menuAction(MenuItem::hard1).trigger();
    const auto [first, second] = SomeJoinablePair(form);
    window.ClickThroughWindow(form.tileView(CellToIndex(first)));
    bool ranInPause = false;
    // Queued between the two clicks, after the first tile is selected, so that it fires in the
    // pause of the match that the second click starts. The result is kept in ranInPause, because a
    // command run before or after the pause would prove nothing.
    QTimer::singleShot(0, &form, [&, command = command] {
        ranInPause = form.game().matchPending();
        switch (command) {
            case DuringPause::NewGameFromMenu:
                form.menuAction(MenuItem::hard1).trigger();
                break;
            case DuringPause::ReshuffleKey:
                QTest::keyClick(form.windowHandle(), Qt::Key_F2);
                break;
            case DuringPause::HintKey:
                QTest::keyClick(form.windowHandle(), Qt::Key_F1);
                break;
            case DuringPause::MenuExit:
                form.menuAction(MenuItem::exit).trigger();
                break;
        }
    });
    window.ClickThroughWindow(form.tileView(CellToIndex(second)));
    QVERIFY(ranInPause);
    // The click has returned, so its match must be finished or given up, whatever the command did
    // to the game meanwhile.
    QVERIFY(!form.game().matchPending());
    QVERIFY(ViewsMatchBoard(form));
    // The cells are counted afresh and compared with the game's own tally. If a new deal came in
    // the pause and the old match still took its two tiles from only one of them, they would
    // differ by 2.
    QCOMPARE(form.game().state().board.occupiedCount(), form.game().state().tilesLeft);
    // Leaving through the menu opens the page that belongs to closing; the other commands must
    // open none.
    QCOMPARE(window.launcher.opened.size(), command == DuringPause::MenuExit ? 1 : 0);
}

// A window that deletes itself on closing, closed while its match pauses, goes only after the
// click has finished with it.
void CommandsTest::closingDuringThePauseDeletesTheWindowAfterTheClick() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    // Ownership leaves the smart pointer here, because the form is going to delete itself and must
    // not be deleted again when the test's window goes.
    Form1* form = window.form.release();
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Becomes null when the form is destroyed, so the test can ask whether it still exists without
    // touching it.
    const QPointer<Form1> alive(form);
    form->menuAction(MenuItem::hard1).trigger();
    const auto [first, second] = SomeJoinablePair(*form);
    // Works on the plain pointer, as window.form is empty after the release. The middle of the
    // view is mapped to the form's coordinates, which are those the native window takes.
    const auto click = [form](const QWidget& view) {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          view.mapTo(form, view.rect().center()));
    };
    click(form->tileView(CellToIndex(first)));
    bool closedInPause = false;
    bool aliveAfterCloseInPause = false;
    QTimer::singleShot(0, form, [&] {
        closedInPause = form->game().matchPending();
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        // Naming DeferredDelete makes Qt carry out posted deletions now instead of waiting for the
        // event loop. A form that had posted its own deletion on closing would be destroyed here,
        // with its click still running on it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveAfterCloseInPause = !alive.isNull();
    });
    click(form->tileView(CellToIndex(second)));
    QVERIFY(closedInPause);
    QVERIFY(aliveAfterCloseInPause);
    // The click has returned, so the deletion must be due by now, and this carries it out. From
    // here on form dangles, and only alive and the launcher may be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive.isNull());
    // The launcher belongs to the test's window and not to the form, so it can still be read, and
    // shows that closing in the pause opened the page once.
    QCOMPARE(window.launcher.opened, QStringList{web_address::kPartnerSite});
}

}  // namespace tessarin

QTEST_MAIN(tessarin::CommandsTest)
#include "commands_test.moc"
