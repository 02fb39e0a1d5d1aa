/*
 * Sorts the raw arguments into a request to play, a request for help or the version, or a refusal,
 * and turns all but the first into printed text and an exit status. HandleCommandLine works on the
 * untouched argv through ReadArguments, which checks Qt's options against kQtOptions without
 * removing them. RefuseLeftOverArguments comes later, on what Qt has left, and words its refusal
 * with the same helper.
 */
#include "app/command_line.h"

#include "app/qt_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <string_view>

#include "version.h"

namespace tessarin {

namespace {

enum class Request { Play, Help, Version, Refuse };

struct Reading {
    Request request = Request::Play;
    std::string complaint;  // the line that refuses the arguments
};

std::string RefusalLine(std::string_view what, std::string_view argument) {
    return "tessarin: " + std::string(what) + " '" + std::string(argument) +
           "'. Try 'tessarin --help'.";
}

std::string UnknownArgumentLine(std::string_view argument) {
    // The size test comes first because front() needs a non-empty view; an empty argument or a
    // lone "-" counts as unexpected, not as an option.
    return argument.size() > 1 && argument.front() == '-'
               ? RefusalLine("unknown option", argument)
               : RefusalLine("unexpected argument", argument);
}

// The option of Qt's that an argument names, with how its value is given.
struct QtOptionUse {
    const QtOption* option = nullptr;
    bool valueJoined = false;
};

QtOptionUse FindQtOption(std::string_view argument) {
    if (argument.size() < 2 || argument.front() != '-') {
        return {};
    }
    // A bare "--" becomes empty here and matches no name, so it is refused.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    for (const QtOption& option : kQtOptions) {
        if (argument == option.name) {
            return {&option, false};
        }
        // The "=" must follow the name directly: "stylesheet=a.qss" starts with "style" too, but
        // leaves "sheet=a.qss", so the search goes on to "stylesheet".
        if (option.takesJoinedValue && argument.starts_with(option.name) &&
            argument.substr(option.name.size()).starts_with('=')) {
            return {&option, true};
        }
    }
    return {};
}

// Qt's options are passed over, with their values; the first other argument decides.
Reading ReadArguments(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            return {Request::Help, {}};
        }
        if (argument == "-v" || argument == "--version") {
            return {Request::Version, {}};
        }
        const QtOptionUse qt = FindQtOption(argument);
        if (qt.option == nullptr) {
            return {Request::Refuse, UnknownArgumentLine(argument)};
        }
        // The value is skipped unread, so in "-platform --help" the second word is the platform's
        // value and the game starts. After "-style=fusion" nothing is skipped.
        if (qt.option->takesValue && !qt.valueJoined) {
            if (i + 1 == argc) {
                return {Request::Refuse, RefusalLine("missing value for option", argument)};
            }
            ++i;
        }
    }
    return {};
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

void PrintRefusal(const std::string& line) {
    std::fputs((line + '\n').c_str(), stderr);
}

// Help and version need an application for the program's name, but no display.
void PrintHelpOrVersion(int argc, char* argv[], Request request) {
    // QCoreApplication keeps a reference to argc; this by-value parameter outlives it and leaves
    // the caller's count alone.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessarin"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    if (request == Request::Version) {
        Print(stdout, QStringLiteral("tessarin %1\n").arg(QCoreApplication::applicationVersion()));
        return;
    }
    // The parser only lays out the help text and parses nothing, so an option added here must also
    // be recognised in ReadArguments.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Tessarin, a puzzle game: join two tiles of one kind by a line with at most two turns.\n"
        "Started without options, it opens the game. The options that every Qt program takes,\n"
        "such as -platform, -display, -style or -session, are passed on to Qt."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QStringLiteral("Displays this help and exits.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QStringLiteral("Displays the version and exits.")});
    Print(stdout, parser.helpText());
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
    const Reading reading = ReadArguments(argc, argv);
    switch (reading.request) {
        case Request::Play:
            return std::nullopt;
        case Request::Refuse:
            PrintRefusal(reading.complaint);
            return kBadCommandLineStatus;
        case Request::Help:
        case Request::Version:
            PrintHelpOrVersion(argc, argv, reading.request);
            return 0;
    }
    return std::nullopt;
}

std::optional<int> RefuseLeftOverArguments(int argc, char* argv[]) {
    if (argc <= 1) {
        return std::nullopt;
    }
    // Only the first leftover is named: from "-display :0" the line quotes "-display".
    PrintRefusal(UnknownArgumentLine(argv[1]));
    return kBadCommandLineStatus;
}

}  // namespace tessarin
