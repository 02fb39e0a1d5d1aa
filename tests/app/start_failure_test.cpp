// The line a failed start ends with, and when Qt's own messages go above it: short for the
// failures the game knows precisely, Qt's words kept for every other and whenever the user asked
// Qt for its diagnostics. The messages are Qt's own texts of Qt 6.4 to 6.8.
#include <QTest>

#include "app/start_failure.h"

// Lets a vector of messages travel through the data table as a column type. The macro specialises
// a Qt template, so it has to stand outside namespace tessarin.
Q_DECLARE_METATYPE(std::vector<tessarin::QtMessage>)

namespace tessarin {

namespace {

// This text lists the available plugins but not why one failed, so in the rows that pass it as the
// fatal text the expected cause comes from the messages.
const QString kNoPluginCouldStart = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "wayland-egl, minimal, linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl, "
    "wayland.\n");

QtMessage Warning(const char* text) {
    return {QtWarningMsg, QString::fromUtf8(text)};
}

// Names the plugin that failed but not the reason. In the rows below it directly follows the
// warning that gives the reason.
QtMessage CouldNotLoad(const char* plugin) {
    return {QtWarningMsg,
            QStringLiteral("Could not load the Qt platform plugin \"%1\" in \"\" even though it "
                           "was found.")
                .arg(QLatin1String(plugin))};
}

// The whole expected line around a cause, with the program's name in front and the line break at
// the end, because the test compares the line exactly.
QString Line(const char* cause) {
    return QStringLiteral("tessarin: %1; Tessarin needs a desktop session.\n")
        .arg(QString::fromUtf8(cause));
}

}  // namespace

class StartFailureTest final : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test finds this slot by its _data suffix and runs the test of the same name once for each
    // row it adds.
    void describesTheFailure_data();
    void describesTheFailure();
};

void StartFailureTest::describesTheFailure_data() {
    using Messages = std::vector<QtMessage>;
    // Each row streams its values in the order of these columns: three inputs, then the two
    // expected results.
    QTest::addColumn<Messages>("messages");
    QTest::addColumn<QString>("fatal");
    QTest::addColumn<bool>("diagnosticsAsked");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("showQtMessages");

    // The warning ends in a space with no name after it, which is what sets this case apart from a
    // display that is named but cannot be opened.
    const Messages noDisplay = {Warning("could not connect to display "), CouldNotLoad("xcb")};
    const Messages unreachable = {Warning("could not connect to display :77"), CouldNotLoad("xcb")};
    QTest::newRow("no X display named")
        << noDisplay << kNoPluginCouldStart << false << Line("DISPLAY names no X display") << false;
    QTest::newRow("an X display that cannot be opened")
        << unreachable << kNoPluginCouldStart << false
        << Line("the X display \":77\" cannot be opened") << false;
    // Only the diagnostics flag differs from the row before: the line stays the same and Qt's
    // messages are now shown as well.
    QTest::newRow("an X display that cannot be opened, diagnostics asked")
        << unreachable << kNoPluginCouldStart << true
        << Line("the X display \":77\" cannot be opened") << true;
    // QT_LOGGING_CONF or a qtlogging.ini switched a debug category on.
    QTest::newRow("an X display that cannot be opened, a debug message held")
        << Messages{{QtDebugMsg, QStringLiteral("Attempting to load Qt platform plugin xcb")},
                    unreachable[0],
                    unreachable[1]}
        << kNoPluginCouldStart << false << Line("the X display \":77\" cannot be opened") << true;
    // The messages do not contain "wayland-1"; the test function passes that name in beside the
    // diagnostics flag.
    QTest::newRow("a Wayland compositor that cannot be reached")
        << Messages{Warning("Failed to create wl_display (No such file or directory)"),
                    CouldNotLoad("wayland")}
        << kNoPluginCouldStart << false
        << Line("cannot connect to the Wayland compositor at \"wayland-1\"") << false;
    // This reason has no wording of its own, so the line quotes the warning and Qt's messages are
    // shown too.
    QTest::newRow("a Wayland plugin that cannot load")
        << Messages{Warning("Failed to load shell integration xdg-shell"), CouldNotLoad("wayland")}
        << kNoPluginCouldStart << false
        << Line(
               "the Qt platform plugin \"wayland\" could not load: Failed to load shell "
               "integration xdg-shell")
        << true;
    // The quoted warning loses its final full stop, since the line goes on with a semicolon.
    QTest::newRow("the X11 plugin misses a library")
        << Messages{Warning("From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt "
                            "xcb platform plugin."),
                    CouldNotLoad("xcb")}
        << kNoPluginCouldStart << false
        << Line(
               "the Qt platform plugin \"xcb\" could not load: From 6.5.0, xcb-cursor0 or "
               "libxcb-cursor0 is needed to load the Qt xcb platform plugin")
        << true;
    // A single warning both names the plugin and gives the reason here; no second message follows
    // it.
    QTest::newRow("a plugin that is not installed")
        << Messages{Warning("Could not find the Qt platform plugin \"nosuch\" in \"\"")}
        << kNoPluginCouldStart << false
        << Line("the Qt platform plugin \"nosuch\" is not installed") << true;
    // With no plugin named, the fatal text itself becomes the cause, and the debug message is not
    // quoted in the line.
    QTest::newRow("a failure that names no plugin")
        << Messages{{QtDebugMsg, QStringLiteral("checking directory path")}}
        << QStringLiteral("Could not find DRM device!") << false
        << Line("Qt could not start: Could not find DRM device!") << true;
    // The causes are joined in the order of their messages. Both have precise wordings, so Qt's
    // messages stay hidden.
    QTest::newRow("two plugins tried, both known")
        << Messages{Warning("Failed to create wl_display (No such file or directory)"),
                    CouldNotLoad("wayland"), unreachable[0], unreachable[1]}
        << kNoPluginCouldStart << false
        << Line(
               "cannot connect to the Wayland compositor at \"wayland-1\", and the X display "
               "\":77\" cannot be opened")
        << false;
    // One cause outside the precisely known ones is enough to show Qt's messages, although the
    // other is known.
    QTest::newRow("two plugins tried, one unknown")
        << Messages{Warning("Could not find the Qt platform plugin \"nosuch\" in \"\""),
                    unreachable[0], unreachable[1]}
        << kNoPluginCouldStart << false
        << Line(
               "the Qt platform plugin \"nosuch\" is not installed, and the X display \":77\" "
               "cannot be opened")
        << true;
}

void StartFailureTest::describesTheFailure() {
    QFETCH(std::vector<QtMessage>, messages);
    QFETCH(QString, fatal);
    QFETCH(bool, diagnosticsAsked);
    QFETCH(QString, line);
    QFETCH(bool, showQtMessages);
    const StartFailure failure =
        DescribeStartFailure(messages, fatal, {diagnosticsAsked, QStringLiteral("wayland-1")});
    QCOMPARE(failure.line, line);
    QCOMPARE(failure.showQtMessages, showQtMessages);
}

}  // namespace tessarin

// No application object is created: the test only turns message texts into a line and needs no
// display.
QTEST_APPLESS_MAIN(tessarin::StartFailureTest)
#include "start_failure_test.moc"
