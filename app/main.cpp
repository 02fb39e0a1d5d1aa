// The program starts with the start-up window; its first closing brings up the game window,
// and closing the game window ends the program. No files; the program's own options print the
// help or the version and end the program without opening a display, Qt's go to Qt.
#include <QApplication>
#include <memory>

#include "app/command_line.h"
#include "app/default_font.h"
#include "app/platform.h"
#include "assets/fonts.h"
#include "companions/about_window.h"
#include "companions/splash_window.h"
#include "companions/web_launcher.h"
#include "rules/clock.h"
#include "rules/random_source.h"
#include "window/companion_windows.h"
#include "window/game_window.h"

int main(int argc, char* argv[]) {
    tessarin::UseStartingConsole();
    if (const auto status = tessarin::HandleCommandLine(argc, argv)) {
        return *status;
    }
    const auto application = tessarin::MakeApplication(argc, argv);
    if (const auto status = tessarin::RefuseLeftOverArguments(argc, argv)) {
        return *status;
    }
    // Until the game window comes, the start-up window's own 宋体 face serves as the default:
    // Qt lays out the rich text of its health tip in the default font first, and any other
    // face would cost the start-up window a CJK font of its own.
    QApplication::setFont(tessarin::SongFont(tessarin::kDefaultFontPoints, false));
    tessarin::DesktopWebLauncher launcher;
    tessarin::SeededRandomSource random;
    tessarin::SystemClock clock;
    tessarin::SplashState splashState;

    const tessarin::CompanionWindows companions{
        [&](QWidget* parent) { tessarin::ShowHelpPage(parent, launcher, splashState); },
        [&](QWidget* parent) { tessarin::ShowAboutWindow(parent, launcher); },
    };
    std::unique_ptr<tessarin::Form1> game;
    const auto showGameWindow = [&] {
        // Menus and message boxes speak Chinese: they take the 黑体 face that the captions load
        // anyway, rather than the desktop's Latin font with yet another CJK font behind it.
        QApplication::setFont(tessarin::HeiFont(tessarin::kDefaultFontPoints, false));
        game = std::make_unique<tessarin::Form1>(launcher, companions, random, clock);
        game->showMaximized();
    };

    auto* splash = new tessarin::SplashWindow(launcher, splashState, showGameWindow);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return QApplication::exec();
}
