#include <emscripten/val.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "app/platform.h"

namespace tessarin {
namespace {

// The page's own canvas, which takes the keys: the one screen the page gives Qt.
emscripten::val Canvas() {
    return emscripten::val::module_property("qtContainerElements")[0];
}

// A browser has no fonts for a page to name: the Chinese faces come with the program, cut down
// at build time to the characters its texts use. Their family names are those the program's
// fonts ask for (assets/fonts.h).
void RegisterBundledFonts() {
    for (const char* font :
         {":/fonts/NotoSansCJKsc-Regular.otf", ":/fonts/NotoSerifCJKsc-Regular.otf"}) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    }
}

// The browser's side of a game on one page.
class PageBridge final : public QObject {
  public:
    explicit PageBridge(QGuiApplication& application) : QObject(&application) {
        application.installEventFilter(this);
        // The canvas has the keys from the start, so F1, F2 and Esc need no click first.
        Canvas().call<void>("focus");
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The top loop never returns in a browser, so the end of the game is the quit itself:
        // the page takes the canvas away and says so.
        if (watched == parent() && event->type() == QEvent::Quit) {
            emscripten::val::global("document")
                .call<void>(
                    "dispatchEvent",
                    emscripten::val::global("CustomEvent").new_(std::string("tessarin-ended")));
        }
        // Qt activates no window when the one above it hides (the about window, a message box
        // that closed): the game window would take no key until clicked.
        if (event->type() == QEvent::Hide && watched->isWindowType()) {
            QTimer::singleShot(0, this, &PageBridge::ActivateTopWindow);
        }
        return false;
    }

  private:
    static void ActivateTopWindow() {
        const QWindow* focus = QGuiApplication::focusWindow();
        if (focus != nullptr && focus->isVisible()) {
            return;
        }
        QWindow* top = QGuiApplication::modalWindow();
        if (top == nullptr) {
            for (QWindow* window : QGuiApplication::topLevelWindows()) {
                if (window->isVisible() && window->type() != Qt::Popup &&
                    window->type() != Qt::ToolTip) {
                    top = window;
                }
            }
        }
        if (top != nullptr) {
            top->requestActivate();
            Canvas().call<void>("focus");
        }
    }
};

}  // namespace

void UseStartingConsole() {
    // A page has no console to join: the browser's developer console takes the output.
}

std::unique_ptr<QApplication> MakeApplication(int& argc, char* argv[]) {
    auto application = std::make_unique<QApplication>(argc, argv);
    RegisterBundledFonts();
    new PageBridge(*application);
    return application;
}

}  // namespace tessarin
