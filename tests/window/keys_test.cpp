// F1, F2 and Esc reach the game window's key handler whatever the player opened, closed or
// clicked before: the menus, by mouse or by keyboard, the help page, the about window, a message
// box. The menus keep the keyboard access every Qt program has: Alt highlights the first title,
// the arrows open and move, Esc closes a menu and then leaves the bar. Keys go in as the system
// delivers them, to the window, which hands them to whatever holds its focus or its open menu.
#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QTest>

#include <functional>

#include "companions/about_window.h"
#include "companions/splash_window.h"
#include "tests/support/under_wine.h"
#include "tests/window/system_mouse.h"
#include "tests/window/window_test_support.h"

namespace tessarin {
namespace {

// The middle of a top menu's title on the bar.
Spot TitleOf(Form1& form, TopMenu menu) {
    const QMenuBar& bar = *form.menuBar();
    return SpotOf(bar, bar.actionGeometry(form.topMenu(menu).menuAction()).center());
}

void OpenMenu(Form1& form, TopMenu menu) {
    Click(TitleOf(form, menu), kSlowly);
}

void ChooseFromMenu(Form1& form, TopMenu menu, MenuItem item) {
    OpenMenu(form, menu);
    const QMenu& popup = form.topMenu(menu);
    Click(SpotOf(popup, popup.actionGeometry(&form.menuAction(item)).center()), kSlowly);
}

void PressKey(const Form1& form, Qt::Key key) {
    QTest::keyClick(form.windowHandle(), key);
}

// The menu of the bar that is open, if any.
const QMenu* OpenMenuOf() {
    return qobject_cast<const QMenu*>(QApplication::activePopupWidget());
}

// The top menu whose title the bar highlights, if any.
const QAction* HighlightedTitle(const Form1& form) {
    return form.menuBar()->activeAction();
}

// Runs `act` on the modal window that opens next, from inside its own event loop.
class WhenModalOpens {
  public:
    explicit WhenModalOpens(std::function<void(QWidget&)> act) : act_(std::move(act)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timer_.stop();
                act_(*modal);
            }
        });
        timer_.start();
    }

  private:
    std::function<void(QWidget&)> act_;
    QTimer timer_;
};

// The application's style for one test, and the one it had before afterwards.
class ApplicationStyle {
  public:
    explicit ApplicationStyle(const QString& name) : before_(QApplication::style()->name()) {
        QApplication::setStyle(name);
    }
    ~ApplicationStyle() { QApplication::setStyle(before_); }
    ApplicationStyle(const ApplicationStyle&) = delete;
    ApplicationStyle& operator=(const ApplicationStyle&) = delete;

  private:
    QString before_;
};

QString StyleOf(const QWidget& widget) {
    return widget.style()->name().toLower();
}

QString CaptionOf(const Form1& form, Control label) {
    return static_cast<const QLabel&>(form.controlWidget(label)).text();
}

}  // namespace

class KeysTest : public QObject {
    Q_OBJECT

  private slots:
    void keysReachTheWindowAfterwards_data();
    void keysReachTheWindowAfterwards();
    void menusOpenByKeyboardInEveryStyleThatHasIt_data();
    void menusOpenByKeyboardInEveryStyleThatHasIt();
};

enum class Before {
    MenuClosedWithEsc,
    MenuSlidToAnotherClosedWithEsc,
    MenuClosedByAClickOutside,
    MenuItemChosen,
    KeyboardMenuLeftWithEsc,
    KeyboardMenuMovedRightLeftWithEsc,
    AltLeftWithEsc,
    KeyboardMenuClosedByAClickOutside,
    MenuItemChosenByKeyboard,
    HelpPage,
    AboutWindow,
    MessageBox
};

void KeysTest::keysReachTheWindowAfterwards_data() {
    QTest::addColumn<Before>("before");
    QTest::addColumn<Qt::Key>("key");
    const std::pair<const char*, Before> befores[] = {
        {"a menu closed with Esc", Before::MenuClosedWithEsc},
        {"click 游戏, slide to 帮助, Esc", Before::MenuSlidToAnotherClosedWithEsc},
        {"a menu closed by a click outside", Before::MenuClosedByAClickOutside},
        {"a menu item chosen", Before::MenuItemChosen},
        {"Alt, Down, Esc, Esc", Before::KeyboardMenuLeftWithEsc},
        {"Alt, Right, Down, Esc, Esc", Before::KeyboardMenuMovedRightLeftWithEsc},
        {"Alt, Esc", Before::AltLeftWithEsc},
        {"Alt, Down, a click outside", Before::KeyboardMenuClosedByAClickOutside},
        {"a menu item chosen by keyboard", Before::MenuItemChosenByKeyboard},
        {"the help page", Before::HelpPage},
        {"the about window", Before::AboutWindow},
        {"a message box", Before::MessageBox},
    };
    const std::pair<const char*, Qt::Key> keys[] = {
        {"F1", Qt::Key_F1}, {"F2", Qt::Key_F2}, {"Esc", Qt::Key_Escape}};
    for (const auto& [beforeName, before] : befores) {
        for (const auto& [keyName, key] : keys) {
            QTest::addRow("%s, then %s", beforeName, keyName) << before << key;
        }
    }
}

void KeysTest::keysReachTheWindowAfterwards() {
    QFETCH(Before, before);
    QFETCH(Qt::Key, key);
    if (before == Before::MenuItemChosenByKeyboard) {
        SKIP_UNDER_WINE("keys after a menu item chosen by keyboard do not reach the window");
    }
    RecordingLauncher companionLauncher;
    SplashState splash{true, 0};
    WindowUnderTest window(
        CompanionWindows{[&](QWidget* parent) { ShowHelpPage(parent, companionLauncher, splash); },
                         [&](QWidget* parent) { ShowAboutWindow(parent, companionLauncher); }});
    QVERIFY(window.Show());
    Form1& form = *window.form;
    GameState& state = form.game().state();

    switch (before) {
        case Before::MenuClosedWithEsc:
            OpenMenu(form, TopMenu::s1);
            QVERIFY(QApplication::activePopupWidget() != nullptr);
            QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
            break;
        case Before::MenuSlidToAnotherClosedWithEsc:
            // The bar swaps the menus under the pointer, and takes the focus meanwhile.
            OpenMenu(form, TopMenu::s1);
            Slide(TitleOf(form, TopMenu::s1), TitleOf(form, TopMenu::s3).at);
            QCOMPARE(OpenMenuOf(), &form.topMenu(TopMenu::s3));
            PressKey(form, Qt::Key_Escape);
            break;
        case Before::MenuClosedByAClickOutside:
            OpenMenu(form, TopMenu::s1);
            QVERIFY(QApplication::activePopupWidget() != nullptr);
            Click({form.windowHandle(), QPoint(form.width() - 5, form.height() - 5)}, kSlowly);
            break;
        case Before::MenuItemChosen:
            ChooseFromMenu(form, TopMenu::s1, MenuItem::dif3);
            QVERIFY(form.isMenuChecked(MenuItem::dif3));
            break;
        case Before::KeyboardMenuLeftWithEsc:
        case Before::KeyboardMenuMovedRightLeftWithEsc: {
            const bool right = before == Before::KeyboardMenuMovedRightLeftWithEsc;
            const QMenu& menu = form.topMenu(right ? TopMenu::s3 : TopMenu::s1);
            PressKey(form, Qt::Key_Alt);
            QCOMPARE(HighlightedTitle(form), form.topMenu(TopMenu::s1).menuAction());
            if (right) {
                PressKey(form, Qt::Key_Right);
            }
            PressKey(form, Qt::Key_Down);
            QCOMPARE(OpenMenuOf(), &menu);
            // The first Esc closes the menu and keeps its title highlighted, the second leaves
            // the bar; neither reaches the game.
            PressKey(form, Qt::Key_Escape);
            QVERIFY(QTest::qWaitFor([] { return OpenMenuOf() == nullptr; }));
            QCOMPARE(HighlightedTitle(form), menu.menuAction());
            QCoreApplication::processEvents();
            QVERIFY(form.menuBar()->hasFocus());
            PressKey(form, Qt::Key_Escape);
            QVERIFY(form.isVisible());
            QCOMPARE(HighlightedTitle(form), nullptr);
            break;
        }
        case Before::AltLeftWithEsc:
            PressKey(form, Qt::Key_Alt);
            QVERIFY(HighlightedTitle(form) != nullptr);
            PressKey(form, Qt::Key_Escape);
            QVERIFY(form.isVisible());
            QCOMPARE(HighlightedTitle(form), nullptr);
            break;
        case Before::KeyboardMenuClosedByAClickOutside:
            PressKey(form, Qt::Key_Alt);
            PressKey(form, Qt::Key_Down);
            QCOMPARE(OpenMenuOf(), &form.topMenu(TopMenu::s1));
            Click({form.windowHandle(), QPoint(form.width() - 5, form.height() - 5)}, kSlowly);
            break;
        case Before::MenuItemChosenByKeyboard:
            // 开始 is highlighted first; the arrows pass over the disabled 提示 and 重排 and the
            // separator to 最难, 中等 and 最易.
            PressKey(form, Qt::Key_Alt);
            PressKey(form, Qt::Key_Down);
            for (int step = 0; step < 3; ++step) {
                PressKey(form, Qt::Key_Down);
            }
            PressKey(form, Qt::Key_Return);
            QVERIFY(form.isMenuChecked(MenuItem::dif3));
            break;
        case Before::HelpPage: {
            const WhenModalOpens closeWithAKey(
                [](QWidget& help) { QTest::keyClick(help.windowHandle(), Qt::Key_Space); });
            ChooseFromMenu(form, TopMenu::s3, MenuItem::hard_help);
            QCOMPARE(companionLauncher.opened, QStringList{web_address::kNavigationSite});
            break;
        }
        case Before::AboutWindow: {
            const WhenModalOpens clickOk([](QWidget& about) {
                Click(MiddleOf(*about.findChild<QAbstractButton*>(QStringLiteral("cmdOK"))),
                      kSlowly);
            });
            ChooseFromMenu(form, TopMenu::s3, MenuItem::hard_about);
            break;
        }
        case Before::MessageBox: {
            const WhenModalOpens clickOk([](QWidget& box) {
                Click(MiddleOf(*static_cast<QMessageBox&>(box).buttons().constFirst()), kSlowly);
            });
            const std::int32_t reshuffles = state.reshufflesLeft;
            state.reshufflesLeft = 0;
            QTest::keyClick(form.windowHandle(), Qt::Key_F2);
            state.reshufflesLeft = reshuffles;
            break;
        }
    }
    QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(form.isVisible());
    QCOMPARE(HighlightedTitle(form), nullptr);
    // No control of the game window keeps the keyboard.
    const QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus == nullptr || focus == &form,
             focus != nullptr ? focus->metaObject()->className() : "");

    const QString hints = CaptionOf(form, Control::Label2);
    const QString reshuffles = CaptionOf(form, Control::Label4);
    QTest::keyClick(form.windowHandle(), key);
    switch (key) {
        case Qt::Key_F1:
            QVERIFY(CaptionOf(form, Control::Label2) != hints);
            break;
        case Qt::Key_F2:
            QVERIFY(CaptionOf(form, Control::Label4) != reshuffles);
            break;
        default:
            QVERIFY(!form.isVisible());
            QCOMPARE(window.launcher.opened, QStringList{web_address::kPartnerSite});
            break;
    }
}

// Alt, Return opens the menus in the default style and in the windows style, and the keys
// still reach the game once the bar is left.
void KeysTest::menusOpenByKeyboardInEveryStyleThatHasIt_data() {
    QTest::addColumn<QString>("style");
    for (const char* style : {"fusion", "windows"}) {
        QTest::newRow(style) << QString::fromLatin1(style);
    }
}

void KeysTest::menusOpenByKeyboardInEveryStyleThatHasIt() {
    QFETCH(QString, style);
    // The application takes the style, as -style gives it: every widget, the menu bar and the
    // menus among them, draws and behaves by it.
    const ApplicationStyle applicationStyle(style);
    WindowUnderTest window;
    Form1& form = *window.form;
    QVERIFY(window.Show());
    QCOMPARE(StyleOf(*form.menuBar()), style);
    QVERIFY(form.menuBar()->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation));

    PressKey(form, Qt::Key_Alt);
    PressKey(form, Qt::Key_Return);
    QCOMPARE(OpenMenuOf(), &form.topMenu(TopMenu::s1));
    QCOMPARE(StyleOf(*OpenMenuOf()), style);
    PressKey(form, Qt::Key_Right);
    QCOMPARE(OpenMenuOf(), &form.topMenu(TopMenu::s3));
    PressKey(form, Qt::Key_Escape);
    PressKey(form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QVERIFY(window.launcher.opened.isEmpty());
    PressKey(form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(window.launcher.opened, QStringList{web_address::kPartnerSite});
}

}  // namespace tessarin

QTEST_MAIN(tessarin::KeysTest)
#include "keys_test.moc"
