#include "app/display_check.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace tessarin {

bool HasGraphicalDisplay() {
    constexpr std::array kDisplayVariables = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    for (const char* name : kDisplayVariables) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

void ReportMissingDisplay() {
    std::fputs(
        "tessarin: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
        "Tessarin needs a desktop session.\n",
        stderr);
}

}  // namespace tessarin
