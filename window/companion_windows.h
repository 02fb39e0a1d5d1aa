// The windows the game window shows from its help menu, handed in by the program's start so
// that the game window does not depend on how they are made. Each shows its window modally
// over `parent` and returns when it has closed.
#pragma once

#include <functional>

class QWidget;

namespace tessarin {

struct CompanionWindows {
    std::function<void(QWidget* parent)> showHelp;   // the start-up window as the help page
    std::function<void(QWidget* parent)> showAbout;  // the about window
};

}  // namespace tessarin
