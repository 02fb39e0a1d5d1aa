// Hands arguments to a real QApplication and tells whether Qt took them all out of the command
// line, as it does with its own options. `--list` prints, a line each, the spellings of every
// option of the game's table of Qt's options, with a value that Qt accepts where one is taken.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/qt_options.h"

namespace {

// A value Qt accepts for each option that takes one; the display is the one in use.
std::string SampleValue(std::string_view option) {
    if (option == "platform") {
        return "xcb";
    }
    if (option == "display") {
        const char* display = std::getenv("DISPLAY");
        return display != nullptr ? display : "";
    }
    if (option == "style") {
        return "fusion";
    }
    if (option == "qwindowgeometry" || option == "geometry") {
        return "200x100+10+10";
    }
    if (option == "stylesheet" || option == "qwindowicon" || option == "icon") {
        return "/dev/null";
    }
    if (option == "qmljsdebugger") {
        return "port:0";
    }
    if (option == "visual") {
        return "0";
    }
    return "tessarin-probe";
}

void ListSpellings() {
    for (const tessarin::QtOption& option : tessarin::kQtOptions) {
        const std::string name(option.name);
        const std::string value = option.takesValue ? " " + SampleValue(name) : "";
        std::printf("-%s%s\n--%s%s\n", name.c_str(), value.c_str(), name.c_str(), value.c_str());
        if (option.takesJoinedValue) {
            std::printf("-%s=%s\n", name.c_str(), SampleValue(name).c_str());
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        ListSpellings();
        return 0;
    }
    const QApplication application(argc, argv);
    for (int i = 1; i < argc; ++i) {
        std::printf("left over: %s\n", argv[i]);
    }
    return argc == 1 ? 0 : 1;
}
