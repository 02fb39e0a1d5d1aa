// The options that QCoreApplication, QGuiApplication, QApplication and the X11 platform take
// out of a Qt program's arguments in Qt 6.4 to 6.8. Qt reads each with one or two leading
// dashes, and a value as the next argument or, for a few, after "=". The X11 ones stay in the
// arguments on other platforms. A test hands each to a real application on X11 and checks that
// Qt takes it.
#pragma once

#include <array>
#include <string_view>

namespace tessarin {

struct QtOption {
    std::string_view name;
    bool takesValue;
    bool takesJoinedValue;  // also written -name=value
};

inline constexpr std::array kQtOptions = {
    QtOption{"qmljsdebugger", true, true},
    QtOption{"platform", true, false},
    QtOption{"platformpluginpath", true, false},
    QtOption{"platformtheme", true, false},
    QtOption{"plugin", true, false},
    QtOption{"qwindowgeometry", true, false},
    QtOption{"qwindowtitle", true, false},
    QtOption{"qwindowicon", true, false},
    QtOption{"reverse", false, false},
    QtOption{"session", true, false},
    QtOption{"testability", false, false},
    QtOption{"style", true, true},
    QtOption{"stylesheet", true, true},
    QtOption{"widgetcount", false, false},
    QtOption{"qdevel", false, false},
    QtOption{"qdebug", false, false},
    QtOption{"display", true, false},
    QtOption{"geometry", true, false},
    QtOption{"title", true, false},
    QtOption{"icon", true, false},
    QtOption{"name", true, false},
    QtOption{"visual", true, false},
    QtOption{"nograb", false, false},
    QtOption{"dograb", false, false},
};

}  // namespace tessarin
