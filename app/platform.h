// What the program does differently on Linux and on Windows as it starts: the rest of the game
// is the same everywhere. platform_linux.cpp and platform_windows.cpp each implement it.
#pragma once

#include <QApplication>
#include <memory>

namespace tessarin {

// Windows starts a windowed program without a console, so that --help and --version would
// print nowhere: there, the program's output goes to the console it was started from, if any.
void UseStartingConsole();

// Makes the application with what the platform needs around it. argc and argv must outlive it;
// Qt takes its own options out of them.
std::unique_ptr<QApplication> MakeApplication(int& argc, char* argv[]);

}  // namespace tessarin
