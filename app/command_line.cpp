#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace tessarin {

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
    if (argc <= 1) {
        return std::nullopt;
    }
    // Every argument ends the program, so this application without a display is the only one;
    // it gives the parser the program's name for the usage line.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessarin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARIN_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Tessarin, a puzzle game: join two tiles of one kind by a line with at most two turns.\n"
        "Started without options, it opens the game."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);

    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString error = parsed ? QStringLiteral("Unexpected argument '%1'.")
                                           .arg(parser.positionalArguments().constFirst())
                                     : parser.errorText();
        Print(stderr, QStringLiteral("tessarin: %1 Try 'tessarin --help'.\n").arg(error));
        return kBadCommandLineStatus;
    }
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
    } else if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("tessarin %1\n").arg(QCoreApplication::applicationVersion()));
    }
    return 0;
}

}  // namespace tessarin
