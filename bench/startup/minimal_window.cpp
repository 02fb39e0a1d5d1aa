// The floor for any Qt Widgets program here: an empty main window. The start-up benchmark
// measures the game against it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
#ifdef TESSARIN_QT_PLATFORM
    // The game's own platform choice, so that both start alike.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", TESSARIN_QT_PLATFORM);
    }
#endif
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.show();
    return QApplication::exec();
}
