#include "app/display_failure.h"

#include <unistd.h>
#include <QString>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "app/start_failure.h"

namespace tessarin {

namespace {

// A message as Qt gave it, with what its context pointed to, so that it can be handed on later
// exactly as it would have been then.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

struct Watch {
    std::mutex mutex;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    // A thread may still call the watch's handler after the watch has put Qt's back.
    bool ended = false;
    FatalCountdown fatalWarnings{QByteArray()};
    FatalCountdown fatalCriticals{QByteArray()};
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

HeldMessage Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const auto copy = [](const char* text) { return std::string(text != nullptr ? text : ""); };
    return {type, copy(context.file), context.line, copy(context.function), copy(context.category),
            text};
}

// Straight to the handler Qt had before the watch: Qt has already filtered the message and
// counted it towards QT_FATAL_WARNINGS once.
void PassOn(const HeldMessage& message, QtMessageHandler handler) {
    const auto pointer = [](const std::string& text) {
        return text.empty() ? nullptr : text.c_str();
    };
    const QMessageLogContext context(pointer(message.file), message.line, pointer(message.function),
                                     pointer(message.category));
    handler(message.type, context, message.text);
}

void PassOnHeld(Watch& watch) {
    for (const HeldMessage& message : watch.held) {
        PassOn(message, watch.previous);
    }
    watch.held.clear();
}

// Counted as Qt counts them: each warning and critical message once, as it passes.
bool MadeFatalByTheUser(Watch& watch, QtMsgType type) {
    switch (type) {
        case QtWarningMsg:
            return watch.fatalWarnings.CountIsFatal();
        case QtCriticalMsg:
            return watch.fatalCriticals.CountIsFatal();
        default:
            return false;
    }
}

[[noreturn]] void Fail(Watch& watch, const HeldMessage& fatal) {
    std::vector<QtMessage> messages;
    for (const HeldMessage& message : watch.held) {
        messages.push_back({message.type, message.text});
    }
    const StartFailure failure =
        DescribeStartFailure(messages, fatal.text, StartEnvironment::OfThisProcess());
    if (failure.showQtMessages) {
        PassOnHeld(watch);
        PassOn(fatal, watch.previous);
    }
    std::fputs(failure.line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Qt aborts once this handler returns from a fatal message, in the middle of building the
    // application. _exit ends the program here instead: no static destructors run over a
    // half-made application, and nothing of it is reported as a leak.
    _exit(kNoDisplayStatus);
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Watch& watch = TheWatch();
    const std::lock_guard lock(watch.mutex);
    HeldMessage message = Hold(type, context, text);
    if (watch.ended) {
        PassOn(message, watch.previous);
        return;
    }
    if (type == QtFatalMsg) {
        Fail(watch, message);
    }
    if (MadeFatalByTheUser(watch, type)) {
        PassOnHeld(watch);
        PassOn(message, watch.previous);
        return;
    }
    watch.held.push_back(std::move(message));
}

}  // namespace

FatalCountdown::FatalCountdown(const QByteArray& variable) : left_(0) {
    if (variable.isEmpty()) {
        return;
    }
    bool number = false;
    const int value = variable.toInt(&number, 0);
    left_ = number && value >= 0 ? value : 1;
}

bool FatalCountdown::CountIsFatal() {
    if (left_ == 0) {
        return false;
    }
    return --left_ == 0;
}

void BeginDisplayWatch() {
    Watch& watch = TheWatch();
    const std::lock_guard lock(watch.mutex);
    watch.ended = false;
    watch.fatalWarnings = FatalCountdown(qgetenv("QT_FATAL_WARNINGS"));
    watch.fatalCriticals = FatalCountdown(qgetenv("QT_FATAL_CRITICALS"));
    watch.previous = qInstallMessageHandler(HoldOrFail);
}

void EndDisplayWatch() {
    Watch& watch = TheWatch();
    const std::lock_guard lock(watch.mutex);
    PassOnHeld(watch);
    watch.ended = true;
    qInstallMessageHandler(watch.previous);
}

}  // namespace tessarin
