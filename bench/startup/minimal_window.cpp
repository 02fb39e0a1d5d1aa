// The floor for any Qt Widgets program here: an empty main window. The start-up benchmark
// measures the game against it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.show();
    return QApplication::exec();
}
