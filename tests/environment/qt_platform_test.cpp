// The Qt tests' environment, which CTest sets, reaches the program: Wine, for one, passes a
// Windows program none of the QT_* variables it is started with unless wine-run hands them on.
#include <QGuiApplication>
#include <QTest>

namespace tessarin {

class QtPlatformTest : public QObject {
    Q_OBJECT

  private slots:
    void platformIsTheOneAskedFor() {
        const QString asked = QStringLiteral(TESSARIN_TEST_QT_PLATFORM);
        QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORM"), asked);
        // Qt names the platform without the options that follow the colon.
        QCOMPARE(QGuiApplication::platformName(), asked.section(u':', 0, 0));
    }
};

}  // namespace tessarin

QTEST_MAIN(tessarin::QtPlatformTest)
#include "qt_platform_test.moc"
