// Opens Wine's desktop and keeps it open until the Wine server ends (wine-run --start runs it).
// Otherwise the first test that shows a window starts Wine's desktop process, which takes that
// test's error output along and holds it open, so that CTest waits for the test as long as the
// desktop lasts; and the desktop closes whenever no program runs, to be started anew.
#include <windows.h>

#include <cstdio>

int main() {
    // Starts the desktop process if there is none and returns once it is up.
    if (GetDesktopWindow() == nullptr) {
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
