// The floor for a Qt Widgets program that must show something new once a second: an empty main
// window whose small bar grows by a pixel every second, as the game's countdown bar does. The
// idle benchmark measures the game's wakeups against it.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kTickMs = 1000;
constexpr QRect kBarStart{300, 10, 1, 16};
constexpr int kLongestBar = 300;
// Large enough to show the whole bar, which a window of its own size hint would not.
constexpr QSize kWindowSize{640, 480};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ticking bar"));
    auto* surface = new QWidget(&window);
    window.setCentralWidget(surface);

    auto* bar = new QWidget(surface);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, Qt::blue);
    bar->setPalette(colours);
    bar->setAutoFillBackground(true);
    bar->setGeometry(kBarStart);

    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, bar, [bar] {
        const int width = bar->width() % kLongestBar + 1;
        bar->setGeometry(kBarStart.right() + 1 - width, kBarStart.top(), width, kBarStart.height());
    });
    tick.start(kTickMs);
    window.resize(kWindowSize);
    window.show();
    return QApplication::exec();
}
