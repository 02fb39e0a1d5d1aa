#include <QApplication>

#include "companions/web_launcher.h"
#include "rules/clock.h"
#include "rules/random_source.h"
#include "window/game_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessarin::DesktopWebLauncher launcher;
    tessarin::SeededRandomSource random;
    tessarin::SystemClock clock;
    tessarin::Form1 game(launcher, {}, random, clock);
    game.showMaximized();
    return QApplication::exec();
}
