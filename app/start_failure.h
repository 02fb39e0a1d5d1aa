// What the game tells when Qt cannot start a platform plugin, from the messages Qt gave while it
// tried. A failure it knows precisely (no X display named, an X display or a Wayland compositor
// that cannot be reached) is one line; any other, and any failure while the user asked Qt for
// its diagnostics (through the environment, or through logging rules that let debug messages
// through), keeps Qt's own messages above that line, since they hold the fact that fixes it (the
// plugins Qt has, a library a plugin misses).
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace tessarin {

struct QtMessage {
    QtMsgType type;
    QString text;
};

// What the environment says about the failure: whether the user asked Qt to explain itself
// (QT_DEBUG_PLUGINS, QT_LOGGING_RULES) and which Wayland display Qt tried.
struct StartEnvironment {
    bool diagnosticsAsked = false;
    QString waylandDisplay;

    static StartEnvironment OfThisProcess();
};

struct StartFailure {
    QString line;  // the game's one line, with its line break
    bool showQtMessages = false;
};

// `messages` are those Qt gave before the fatal one, in order; `fatal` is the fatal one's text.
StartFailure DescribeStartFailure(const std::vector<QtMessage>& messages, const QString& fatal,
                                  const StartEnvironment& environment);

}  // namespace tessarin
