#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace tikora {
namespace {

// The exit status of a command line the clock does not understand, as GNU
// programs give for a usage error.
constexpr int UsageError = 2;

struct Parser {
    QCommandLineParser parser;
    // Without --help-all: its list of Qt's options would be the core
    // application's, which lacks the window system's.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help and exits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the version and exits.")};

    Parser() {
        parser.setApplicationDescription(QStringLiteral(
            "A chess clock for two players sharing one computer.\n"
            "Qt's own options, such as -display, -platform and -style, are accepted too."));
        // Qt's own options are single-dash words (-reverse, -platformtheme),
        // which read as bundled letters would hold -v or -h.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
    }
};

} // namespace

std::optional<int> AnswerHelpOrVersion(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    Parser p;
    // Unknown options do not stop the parse: the ones it knows are still seen.
    p.parser.parse(arguments);
    if (!p.parser.isSet(p.help) && !p.parser.isSet(p.version)) {
        return std::nullopt;
    }
    // Printing needs the program's name and version from an application
    // object, and a core one needs no display.
    QCoreApplication app(argc, argv);
    if (p.parser.isSet(p.help)) {
        p.parser.showHelp(0); // does not return
    }
    p.parser.showVersion(); // does not return
}

std::optional<int> RejectUnknownArguments(const QStringList& arguments) {
    Parser p;
    QString error;
    if (!p.parser.parse(arguments)) {
        error = p.parser.errorText();
    } else if (!p.parser.positionalArguments().isEmpty()) {
        error =
            QStringLiteral("Unexpected argument '%1'.").arg(p.parser.positionalArguments().first());
    } else {
        return std::nullopt;
    }
    const QString program = QFileInfo(arguments.constFirst()).fileName();
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(program),
                 qPrintable(error), qPrintable(program));
    return UsageError;
}

} // namespace tikora
