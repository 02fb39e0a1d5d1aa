// The program's options: only --help and --version, which print and end the program before any
// window or display is needed. The game itself takes no arguments.
#pragma once

#include <optional>

namespace tessarin {

inline constexpr int kBadCommandLineStatus = 2;

// Returns the status to exit with when the arguments end the program (help, version or a bad
// argument), or nothing when the game is to start.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

}  // namespace tessarin
