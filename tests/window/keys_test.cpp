// F1, F2 and Esc reach the game window's key handler whatever the player opened, closed or
// clicked before: the menus, the help page, the about window, a message box. Keys go in as the
// system delivers them, to the window, which hands them to whatever holds its focus.
#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <functional>

#include "companions/about_window.h"
#include "companions/splash_window.h"
#include "tests/window/system_mouse.h"
#include "tests/window/window_test_support.h"

namespace tessarin {
namespace {

void OpenMenu(Form1& form, TopMenu menu) {
    const QMenuBar& bar = *form.menuBar();
    Click(SpotOf(bar, bar.actionGeometry(form.topMenu(menu).menuAction()).center()), kSlowly);
}

void ChooseFromMenu(Form1& form, TopMenu menu, MenuItem item) {
    OpenMenu(form, menu);
    const QMenu& popup = form.topMenu(menu);
    Click(SpotOf(popup, popup.actionGeometry(&form.menuAction(item)).center()), kSlowly);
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

QString CaptionOf(const Form1& form, Control label) {
    return static_cast<const QLabel&>(form.controlWidget(label)).text();
}

}  // namespace

class KeysTest : public QObject {
    Q_OBJECT

  private slots:
    void keysReachTheWindowAfterwards_data();
    void keysReachTheWindowAfterwards();
};

enum class Before {
    MenuClosedWithEsc,
    MenuClosedByAClickOutside,
    MenuItemChosen,
    HelpPage,
    AboutWindow,
    MessageBox
};

void KeysTest::keysReachTheWindowAfterwards_data() {
    QTest::addColumn<Before>("before");
    QTest::addColumn<Qt::Key>("key");
    const std::pair<const char*, Before> befores[] = {
        {"a menu closed with Esc", Before::MenuClosedWithEsc},
        {"a menu closed by a click outside", Before::MenuClosedByAClickOutside},
        {"a menu item chosen", Before::MenuItemChosen},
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
        case Before::MenuClosedByAClickOutside:
            OpenMenu(form, TopMenu::s1);
            QVERIFY(QApplication::activePopupWidget() != nullptr);
            Click({form.windowHandle(), QPoint(form.width() - 5, form.height() - 5)}, kSlowly);
            break;
        case Before::MenuItemChosen:
            ChooseFromMenu(form, TopMenu::s1, MenuItem::dif3);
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
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(form.isVisible());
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

}  // namespace tessarin

QTEST_MAIN(tessarin::KeysTest)
#include "keys_test.moc"
