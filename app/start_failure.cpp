#include "app/start_failure.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace tessarin {

namespace {

// A cause, and whether the game knows it precisely enough to stand for Qt's own words.
struct Cause {
    QString text;
    bool known = false;
};

QString Captured(const QString& text, const QString& pattern) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString FirstLineOf(const QString& text) {
    QString line = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (line.endsWith(QLatin1Char('.'))) {
        line.chop(1);
    }
    return line;
}

// The last warning Qt gave before the message at `before`, other than its reports of plugins
// it could not find or load: what a plugin said of why it failed.
QString LastWarningBefore(const std::vector<QtMessage>& messages, std::size_t before) {
    for (std::size_t i = before; i-- > 0;) {
        const QtMessage& message = messages[i];
        if ((message.type == QtWarningMsg || message.type == QtCriticalMsg) &&
            !message.text.contains(QLatin1String("the Qt platform plugin"))) {
            return FirstLineOf(message.text);
        }
    }
    return {};
}

// The X display that the X11 plugin could not reach, in Qt's words.
std::optional<Cause> UnreachableXDisplay(const std::vector<QtMessage>& messages) {
    for (const QtMessage& message : messages) {
        if (message.text.startsWith(QLatin1String("could not connect to display"))) {
            const QString display =
                Captured(message.text, QStringLiteral("^could not connect to display (.+)$"));
            if (display.trimmed().isEmpty()) {
                return Cause{QStringLiteral("DISPLAY names no X display"), true};
            }
            return Cause{QStringLiteral("the X display \"%1\" cannot be opened").arg(display),
                         true};
        }
    }
    return std::nullopt;
}

// The Wayland compositor that the Wayland plugins could not reach, in Qt's words.
std::optional<Cause> UnreachableCompositor(const std::vector<QtMessage>& messages,
                                           const StartEnvironment& environment) {
    for (const QtMessage& message : messages) {
        if (message.text.contains(QLatin1String("Failed to create wl_display"))) {
            const QString display = environment.waylandDisplay.isEmpty()
                                        ? QStringLiteral("wayland-0")
                                        : environment.waylandDisplay;
            return Cause{
                QStringLiteral("cannot connect to the Wayland compositor at \"%1\"").arg(display),
                true};
        }
    }
    return std::nullopt;
}

// A plugin that failed for another reason: what it said last before Qt gave it up.
Cause CouldNotLoad(const QString& plugin, const std::vector<QtMessage>& messages,
                   std::size_t failedAt) {
    const QString why = LastWarningBefore(messages, failedAt);
    return {QStringLiteral("the Qt platform plugin \"%1\" could not load").arg(plugin) +
            (why.isEmpty() ? QString() : QStringLiteral(": ") + why)};
}

// Why the plugin that Qt reports in the message at `at` could not start, if it reports one.
std::optional<Cause> PluginCause(const std::vector<QtMessage>& messages, std::size_t at,
                                 const StartEnvironment& environment) {
    const QString& text = messages[at].text;
    const QString missing =
        Captured(text, QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    if (!missing.isEmpty()) {
        return Cause{QStringLiteral("the Qt platform plugin \"%1\" is not installed").arg(missing)};
    }
    const QString failed =
        Captured(text, QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
    if (failed.isEmpty()) {
        return std::nullopt;
    }
    std::optional<Cause> unreachable;
    if (failed.startsWith(QLatin1String("xcb"))) {
        unreachable = UnreachableXDisplay(messages);
    } else if (failed.startsWith(QLatin1String("wayland"))) {
        unreachable = UnreachableCompositor(messages, environment);
    }
    return unreachable ? *unreachable : CouldNotLoad(failed, messages, at);
}

}  // namespace

StartEnvironment StartEnvironment::OfThisProcess() {
    return {qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS") ||
                qEnvironmentVariableIsSet("QT_LOGGING_RULES"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

StartFailure DescribeStartFailure(const std::vector<QtMessage>& messages, const QString& fatal,
                                  const StartEnvironment& environment) {
    QStringList causes;
    bool allKnown = true;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (const std::optional<Cause> cause = PluginCause(messages, i, environment)) {
            causes << cause->text;
            allKnown = allKnown && cause->known;
        }
    }
    if (causes.isEmpty()) {
        causes << QStringLiteral("Qt could not start: %1").arg(FirstLineOf(fatal));
        allKnown = false;
    }
    // Qt gives debug messages only where the user switched their categories on, in any of the
    // places Qt reads its logging rules from.
    const bool debugging = std::any_of(messages.begin(), messages.end(),
                                       [](const QtMessage& m) { return m.type == QtDebugMsg; });
    return {QStringLiteral("tessarin: %1; Tessarin needs a desktop session.\n")
                .arg(causes.join(QStringLiteral(", and "))),
            environment.diagnosticsAsked || debugging || !allKnown};
}

}  // namespace tessarin
