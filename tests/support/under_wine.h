// Whether a test runs under Wine on Linux rather than on Windows or on Linux itself. A few
// window tests need what Wine on a bare X display does not give as Windows does (the pointer's
// enter and leave events, keyboard focus handed back after a menu, Windows' own Chinese fonts);
// they skip there, saying why, and run everywhere else.
#pragma once

#include <QLibrary>
#include <QTest>

namespace tessarin {

// Wine's ntdll tells its version; Windows' has no such call.
inline bool UnderWine() {
#ifdef Q_OS_WIN
    return QLibrary::resolve(QStringLiteral("ntdll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

}  // namespace tessarin

// Skips the running test function, or the running row of it, under Wine.
#define SKIP_UNDER_WINE(reason)                   \
    do {                                          \
        if (tessarin::UnderWine()) {              \
            QSKIP("skipped under Wine: " reason); \
        }                                         \
    } while (false)
