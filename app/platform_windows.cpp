#include <windows.h>

#include <cstdio>

#include "app/platform.h"

namespace tessarin {
namespace {

// Qt's platform with the font engine that the game draws with: packaging/windows/runtime.cmake
// says which and why.
constexpr char kPlatform[] = TESSARIN_QT_PLATFORM;

bool HasSomewhereToGo(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void UseStartingConsole() {
    // Output redirected to a file or a pipe already has somewhere to go; only a console left
    // unattached needs joining.
    const bool outputGoes = HasSomewhereToGo(STD_OUTPUT_HANDLE);
    const bool errorsGo = HasSomewhereToGo(STD_ERROR_HANDLE);
    if ((outputGoes && errorsGo) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    if (!outputGoes) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!errorsGo) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

std::unique_ptr<QApplication> MakeApplication(int& argc, char* argv[]) {
    // A platform that the player names, by -platform or QT_QPA_PLATFORM, still goes first.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", kPlatform);
    }
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace tessarin
