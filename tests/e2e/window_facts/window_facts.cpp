// Prints where the game window shows what the end-to-end tests, the benchmarks and
// scripts/screenshot look for and click on, so that no script restates a place, a size or the
// zoom rule. The game window is built as the program builds it, laid out off screen at the
// client area asked for, and read back; the menu titles come from its own menu bar, in the
// fonts and style of the display it runs on, so run it where the game runs.
//
//   window_facts [WIDTHxHEIGHT]   the client area below the menu bar (default: the size the
//                                 window is made at)
//
// One "key=value" line each; places are "x y width height" in pixels:
//   design            the design's extent in twips, WIDTHxHEIGHT
//   client            the client area laid out, WIDTHxHEIGHT
//   zoom, origin      the design's zoom, and its top-left corner in the client area ("x y")
//   board_cells       the board's columns and rows, COLUMNSxROWS
//   board             the tile views' union, in the client area
//   cell_ROW_COLUMN   each tile view (rows and columns from 1), in the client area
//   start_picture     the start picture, in the client area
//   menu_bar_height   the menu bar's height at that width
//   menu_NAME         each shown menu title (s1 游戏, s3 帮助 ...), in the window
//   menu_titles       the shown titles' union, in the window
//   item_NAME         each shown item (hard1 开始, hard_about 关于 ...), in the window, with its
//                     menu open below its title as a click on the title opens it
//   startup_window    the start-up window's size, WIDTHxHEIGHT, its border included
//   startup_closes_s  seconds after which the start-up window closes by itself
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "app/default_font.h"
#include "assets/fonts.h"
#include "companions/splash_window.h"
#include "companions/web_launcher.h"
#include "rules/clock.h"
#include "rules/game_state.h"
#include "rules/menu_items.h"
#include "rules/random_source.h"
#include "window/design_zoom.h"
#include "window/game_window.h"
#include "window/tile_view.h"

namespace tessarin {
namespace {

class NoBrowser final : public WebLauncher {
  public:
    void ShellOpen(const QString& /*address*/) override {}
};

void Print(const char* key, const QRect& place) {
    std::printf("%s=%d %d %d %d\n", key, place.x(), place.y(), place.width(), place.height());
}

void PrintSize(const char* key, QSize size) {
    std::printf("%s=%dx%d\n", key, size.width(), size.height());
}

// Resizes the window until its client area has `client`: the menu bar's height, which the
// window's height includes, may change with the width.
bool LayOut(Form1& form, QSize client) {
    QWidget& surface = *form.centralWidget();
    for (int attempt = 0; attempt < 3 && surface.size() != client; ++attempt) {
        form.resize(form.size() + client - surface.size());
        QCoreApplication::processEvents();
    }
    return surface.size() == client;
}

int Run(int argc, char* argv[]) {
    NoBrowser browser;
    SeededRandomSource random(1);
    SystemClock clock;

    SplashState splashState;
    const SplashWindow splash(browser, splashState, [] {});
    PrintSize("startup_window", splash.size());
    std::printf("startup_closes_s=%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(
                                           kSplashTickInterval * kSplashTicksToClose)
                                           .count()));

    QApplication::setFont(HeiFont(kDefaultFontPoints, false));
    Form1 form(browser, {}, random, clock);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QCoreApplication::processEvents();
    if (argc > 1) {
        int width = 0;
        int height = 0;
        char rest = 0;
        if (std::sscanf(argv[1], "%dx%d%c", &width, &height, &rest) != 2) {
            std::fprintf(stderr, "usage: window_facts [WIDTHxHEIGHT]\n");
            return 2;
        }
        if (!LayOut(form, {width, height})) {
            const QSize laid = form.centralWidget()->size();
            std::fprintf(stderr, "the client area cannot be %dx%d (the window made it %dx%d)\n",
                         width, height, laid.width(), laid.height());
            return 1;
        }
    }

    std::printf("design=%gx%g\n", kDesignWidth, kDesignHeight);
    PrintSize("client", form.centralWidget()->size());
    const DesignZoom& zoom = form.designZoom();
    std::printf("zoom=%.6f\n", zoom.zoom());
    std::printf("origin=%d %d\n", zoom.origin().x(), zoom.origin().y());
    std::printf("board_cells=%dx%d\n", kPlayCols, kPlayRows);
    QRect board;
    for (int row = 1; row <= kPlayRows; ++row) {
        for (int col = 1; col <= kPlayCols; ++col) {
            const QRect cell = form.tileView(CellToIndex(row, col)).geometry();
            board |= cell;
            const QByteArray key = QStringLiteral("cell_%1_%2").arg(row).arg(col).toLatin1();
            Print(key.constData(), cell);
        }
    }
    Print("board", board);
    Print("start_picture", form.controlWidget(Control::Image11).geometry());

    QMenuBar& bar = *form.menuBar();
    std::printf("menu_bar_height=%d\n", bar.height());
    QRect titles;
    for (const TopMenuDesign& design : kTopMenus) {
        QAction* title = form.topMenu(design.menu).menuAction();
        if (!title->isVisible()) {
            continue;
        }
        const QRect place = bar.actionGeometry(title).translated(bar.pos());
        titles |= place;
        const QByteArray key = QByteArray("menu_") + design.name;
        Print(key.constData(), place);
        // A menu opens with its top-left corner at its title's bottom-left one.
        QMenu& menu = form.topMenu(design.menu);
        menu.ensurePolished();
        for (const MenuLine& line : kMenuLines) {
            if (line.menu != design.menu || !line.item || line.hidden) {
                continue;
            }
            const QRect item = menu.actionGeometry(&form.menuAction(*line.item));
            const QByteArray itemKey = QByteArray("item_") + line.name;
            Print(itemKey.constData(), item.translated(place.bottomLeft() + QPoint(0, 1)));
        }
    }
    Print("menu_titles", titles);
    return 0;
}

}  // namespace
}  // namespace tessarin

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return tessarin::Run(argc, argv);
}
