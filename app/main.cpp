#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel placeholder(QStringLiteral("Tessarin 6.0版：游戏窗口正在制作中。"));
    placeholder.setWindowTitle(QStringLiteral("Tessarin 6.0版"));
    placeholder.setMargin(40);
    placeholder.show();
    return QApplication::exec();
}
