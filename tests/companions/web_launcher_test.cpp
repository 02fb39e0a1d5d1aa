/*
 * Checks which addresses count as openable, how a list of mail addresses becomes one mailto
 * address, and what DesktopWebLauncher passes on to Qt. Tables feed IsOpenableAddress() and
 * MailtoAddress(), and every mailto address that the second yields must also satisfy the first.
 * For the launcher, a UrlCatcher registered as Qt's URL handler takes the desktop's place, so no
 * browser or mail program starts.
 */
#include <QDesktopServices>
#include <QObject>
#include <QTest>
#include <QUrl>

#include "companions/web_launcher.h"

namespace tessarin {

// Takes the addresses that Qt's desktop services would hand to the desktop.
class UrlCatcher final : public QObject {
    Q_OBJECT

  public:
    QList<QUrl> caught;

  public slots:
    // Qt calls a URL handler by its method name through the meta-object system, so this has to be
    // a slot that takes one QUrl.
    void Catch(const QUrl& url) { caught.append(url); }
};

class WebLauncherTest final : public QObject {
    Q_OBJECT

  private slots:
    void onlyWebAndMailAddressesAreOpenable_data();
    void onlyWebAndMailAddressesAreOpenable();
    void mailtoJoinsTheAddressesOfTheList_data();
    void mailtoJoinsTheAddressesOfTheList();
    void desktopLauncherHandsOnlyOpenableAddressesToQt();
    void fixedAddressesAreOpenable();
};

void WebLauncherTest::onlyWebAndMailAddressesAreOpenable_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("openable");
    QTest::newRow("https page") << "https://www.example.com/software/" << true;
    QTest::newRow("http page") << "http://example.org" << true;
    QTest::newRow("scheme in capitals") << "HTTPS://www.example.com/" << true;
    QTest::newRow("mailto") << "mailto:a@example.com,b@example.com" << true;
    // A bare list is refused even though its addresses are well formed; MailtoAddress() has to
    // turn it into a mailto address first.
    QTest::newRow("two addresses without a scheme") << "a@example.com;b@example.com" << false;
    QTest::newRow("host without a scheme") << "www.example.com" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("absolute path") << "/usr/bin/xterm" << false;
    QTest::newRow("command") << "xterm -e sh" << false;
    // Begins like a valid web address, so a check of the scheme alone would accept it.
    QTest::newRow("command after an address") << "https://example.com/ ; rm -rf ~" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("other scheme") << "ftp://example.com/" << false;
    // The third slash ends the host before it has begun, which leaves only a path.
    QTest::newRow("web scheme without host") << "https:///etc/passwd" << false;
    QTest::newRow("empty mailto") << "mailto:" << false;
    QTest::newRow("empty") << "" << false;
}

void WebLauncherTest::onlyWebAndMailAddressesAreOpenable() {
    QFETCH(QString, address);
    QFETCH(bool, openable);
    QCOMPARE(IsOpenableAddress(address), openable);
}

void WebLauncherTest::mailtoJoinsTheAddressesOfTheList_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("mailto");
    QTest::newRow("two addresses") << "a@example.com;b@example.com"
                                   << "mailto:a@example.com,b@example.com";
    QTest::newRow("spaces around") << " a@example.com ; b@example.com "
                                   << "mailto:a@example.com,b@example.com";
    QTest::newRow("one address") << "a.b+c@mail.example.com"
                                 << "mailto:a.b+c@mail.example.com";
    // Empty parts are dropped, not treated as bad addresses. A list of nothing but such parts
    // gives an empty result.
    QTest::newRow("trailing separator") << "a@example.com;"
                                        << "mailto:a@example.com";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only separators") << " ; "
                                     << "";
    // One bad entry empties the whole result; the valid address before it is not kept.
    QTest::newRow("not an address") << "a@example.com;nobody"
                                    << "";
    // In a mailto address a question mark begins the header fields, so letting it through would
    // add a recipient.
    QTest::newRow("headers smuggled in") << "a@example.com?bcc=x@example.com"
                                         << "";
    QTest::newRow("body smuggled in") << "a@example.com&body=hi"
                                      << "";
    QTest::newRow("a web address") << "https://www.example.com/"
                                   << "";
}

void WebLauncherTest::mailtoJoinsTheAddressesOfTheList() {
    QFETCH(QString, list);
    QFETCH(QString, mailto);
    QCOMPARE(MailtoAddress(list), mailto);
    // An empty result means that the list was refused, and an empty address is not openable, so
    // only the others are checked.
    if (!mailto.isEmpty()) {
        QVERIFY(IsOpenableAddress(mailto));
    }
}

void WebLauncherTest::desktopLauncherHandsOnlyOpenableAddressesToQt() {
    UrlCatcher catcher;
    // The schemes to be refused get the handler too. A file address passed on by mistake then
    // lands in the caught list and fails the comparison, instead of reaching the desktop.
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp", "javascript"}) {
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "Catch");
    }
    DesktopWebLauncher launcher;
    launcher.ShellOpen(QStringLiteral("https://www.example.com/software/"));
    launcher.ShellOpen(QStringLiteral("file:///etc/passwd"));
    launcher.ShellOpen(QStringLiteral("javascript:alert(1)"));
    launcher.ShellOpen(QStringLiteral("a@example.com;b@example.com"));
    launcher.ShellOpen(QStringLiteral("mailto:a@example.com,b@example.com"));
    launcher.ShellOpen(QStringLiteral("ftp://example.com/"));
    // The handlers are global to the process while the catcher is local, so they must be removed
    // before it goes out of scope. This comes before the comparison, which returns from the
    // function when it fails.
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp", "javascript"}) {
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Two of the six addresses arrive, in the order in which they were opened.
    const QList<QUrl> expected{QUrl(QStringLiteral("https://www.example.com/software/")),
                               QUrl(QStringLiteral("mailto:a@example.com,b@example.com"))};
    QCOMPARE(catcher.caught, expected);
}

void WebLauncherTest::fixedAddressesAreOpenable() {
    for (const char* address :
         {web_address::kHomePage, web_address::kSoftwarePage, web_address::kProductPage,
          web_address::kNavigationSite, web_address::kPartnerSite}) {
        QVERIFY2(IsOpenableAddress(QLatin1String(address)), address);
    }
    // This constant is a list for MailtoAddress(), not an address to open. A malformed entry would
    // give an empty result and fail here.
    QVERIFY(IsOpenableAddress(MailtoAddress(QLatin1String(web_address::kMakerMail))));
}

}  // namespace tessarin

// Runs without a GUI application, since the handlers take the addresses and no window is shown.
QTEST_GUILESS_MAIN(tessarin::WebLauncherTest)
#include "web_launcher_test.moc"
