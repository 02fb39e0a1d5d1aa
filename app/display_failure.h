// Qt aborts with a core dump when it finds no display to open; the program checks first and
// tells the player what is missing.
#pragma once

namespace tessarin {

inline constexpr int kNoDisplayStatus = 1;

// True when the environment names an X display, a Wayland display or a Qt platform plugin.
bool HasGraphicalDisplay();

// Prints why the game cannot start without a display.
void ReportMissingDisplay();

}  // namespace tessarin
