#include "app/display_failure.h"

#include <unistd.h>
#include <QMessageLogger>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace tessarin {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

struct Watch {
    std::mutex mutex;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

QString Captured(const QString& text, const QString& pattern) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString DisplayOfWayland() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    return name.isEmpty() ? QStringLiteral("wayland-0") : name;
}

// Why the platform plugin that Qt tried could not start, from Qt's warnings about it.
QString ReasonFor(const QString& plugin, bool installed, const std::vector<HeldMessage>& held) {
    if (!installed) {
        return QStringLiteral("the Qt platform plugin \"%1\" is not installed").arg(plugin);
    }
    if (plugin.startsWith(QLatin1String("xcb"))) {
        for (const HeldMessage& message : held) {
            if (message.text.startsWith(QLatin1String("could not connect to display"))) {
                const QString display =
                    Captured(message.text, QStringLiteral("^could not connect to display (.+)$"));
                return display.isEmpty()
                           ? QStringLiteral("DISPLAY names no X display")
                           : QStringLiteral("the X display \"%1\" cannot be opened").arg(display);
            }
        }
    }
    if (plugin.startsWith(QLatin1String("wayland"))) {
        return QStringLiteral("the Wayland display \"%1\" cannot be opened")
            .arg(DisplayOfWayland());
    }
    return QStringLiteral("the Qt platform plugin \"%1\" could not start").arg(plugin);
}

QString FailureLine(const std::vector<HeldMessage>& held, const QString& fatal) {
    QStringList reasons;
    for (const HeldMessage& message : held) {
        const QString missing = Captured(
            message.text, QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
        const QString failed = Captured(
            message.text, QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
        if (!missing.isEmpty()) {
            reasons << ReasonFor(missing, false, held);
        } else if (!failed.isEmpty()) {
            reasons << ReasonFor(failed, true, held);
        }
    }
    if (reasons.isEmpty()) {
        reasons
            << QStringLiteral("Qt could not start: %1").arg(fatal.section(QLatin1Char('\n'), 0, 0));
    }
    return QStringLiteral("tessarin: %1; Tessarin needs a desktop session.\n")
        .arg(reasons.join(QStringLiteral(", and ")));
}

// Qt aborts once this handler returns from a fatal message, in the middle of building the
// application. _exit ends the program here instead: no static destructors run over a
// half-made application, and nothing of it is reported as a leak.
void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Watch& watch = TheWatch();
    const std::lock_guard lock(watch.mutex);
    if (type == QtFatalMsg) {
        std::fputs(FailureLine(watch.held, text).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        _exit(kNoDisplayStatus);
    }
    watch.held.push_back({type, context.category != nullptr ? context.category : "", text});
}

void PassOn(const HeldMessage& message) {
    const QMessageLogger logger(nullptr, 0, nullptr, message.category.c_str());
    const QByteArray text = message.text.toLocal8Bit();
    switch (message.type) {
        case QtDebugMsg:
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtWarningMsg:
            logger.warning("%s", text.constData());
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            logger.critical("%s", text.constData());
            break;
    }
}

}  // namespace

void BeginDisplayWatch() {
    TheWatch().previous = qInstallMessageHandler(HoldOrFail);
}

void EndDisplayWatch() {
    Watch& watch = TheWatch();
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(watch.mutex);
        qInstallMessageHandler(watch.previous);
        held.swap(watch.held);
    }
    for (const HeldMessage& message : held) {
        PassOn(message);
    }
}

}  // namespace tessarin
