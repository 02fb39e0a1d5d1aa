// The program's own options are --help and --version, which print and end the program before
// any window or display is needed. Every option that Qt takes from a Qt program's command line
// (-platform, -session, -style ...) is left to Qt; anything else is refused with status 2.
#pragma once

#include <optional>

namespace tessarin {

inline constexpr int kBadCommandLineStatus = 2;

// Read before the application exists: returns the status to exit with when the arguments end
// the program (help, version or an argument that neither the game nor Qt takes), or nothing
// when the game is to start.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

// Read once the application has taken its own options out of argc and argv: an argument still
// left is one that the platform in use does not take (-display away from X11, say). Returns
// the status to exit with, or nothing when none is left.
std::optional<int> RefuseLeftOverArguments(int argc, char* argv[]);

}  // namespace tessarin
