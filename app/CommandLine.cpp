#include "CommandLine.h"

#include "ui/ProgramName.h"
#include "ui/Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace tikora {
namespace {

// The exit status of a command line the clock does not understand, as GNU
// programs give for a usage error.
constexpr int UsageErrorStatus = 2;
// The exit status when the answer could not be written, as coreutils give.
constexpr int WriteErrorStatus = 1;

// Enough of an argument to recognise it; a whole one may fill a terminal.
constexpr qsizetype ShownArgumentLength = 64;

struct Parser {
    QCommandLineParser parser;
    // Without --help-all: its list of Qt's options would be the core
    // application's, which lacks the window system's.
    QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Shows this help and exits.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Shows the version and exits.")};

    Parser() {
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine",
            "A chess clock for two players sharing one computer.\n"
            "While a clock runs, any key that types a character hands the move over.\n"
            "F3 pauses and continues; with a screen reader, F1 says the keys and F2 the times.\n"
            "From the window, Shift+Tab goes to the buttons.\n"
            "Qt's own options, such as -display, -platform and -style, are accepted too."));
        // Qt's own options are single-dash words (-reverse, -platformtheme),
        // which read as bundled letters would hold -v or -h.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
    }
};

// Qt's options as its application objects and its X11 platform read them,
// in Qt 6: with a leading "--" read as "-", and whether a value follows.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"visual", true},
    {"ncols", true},
    {"cmap", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"testability", false},
    {"widgetcount", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
};
// Taken as one word with their value.
constexpr std::string_view QtOptionPrefixes[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The option's name as Qt compares it, or nothing for what is no option.
std::optional<QByteArray> QtName(const QString& argument) {
    if (!argument.startsWith(QLatin1Char('-'))) {
        return std::nullopt;
    }
    QByteArray name = argument.toLocal8Bit().mid(1);
    if (name.startsWith('-')) {
        name.remove(0, 1);
    }
    return name;
}

const QtOption* FindQtOption(const QByteArray& name) {
    for (const QtOption& option : QtOptions) {
        if (name == QByteArrayView(option.name.data(), qsizetype(option.name.size()))) {
            return &option;
        }
    }
    return nullptr;
}

bool IsQtWordWithValue(const QByteArray& name) {
    for (const std::string_view prefix : QtOptionPrefixes) {
        if (name.startsWith(QByteArrayView(prefix.data(), qsizetype(prefix.size())))) {
            return true;
        }
    }
    return false;
}

QString Shown(const QString& argument) {
    if (argument.size() <= ShownArgumentLength) {
        return argument;
    }
    QString cut = argument.left(ShownArgumentLength);
    if (cut.back().isHighSurrogate()) {
        cut.chop(1);
    }
    return cut + QStringLiteral("...");
}

#ifndef Q_OS_WIN
// Writes `text` to standard output; when that fails, says why on standard
// error and gives the status for it.
int Print(const QString& text, const QString& program) {
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    if (std::fflush(stdout) == 0 && written && std::ferror(stdout) == 0) {
        return 0;
    }
    const int error = errno;
    std::fprintf(stderr, "%s: %s%s%s\n", qPrintable(program),
                 qPrintable(QCoreApplication::translate("CommandLine", "write error")),
                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
    return WriteErrorStatus;
}
#endif

// Unknown options do not stop the parse: the ones it knows are still seen.
bool AsksForHelpOrVersion(const QStringList& arguments) {
    Parser p;
    p.parser.parse(arguments);
    return p.parser.isSet(p.help) || p.parser.isSet(p.version);
}

} // namespace

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

std::optional<int> AnswerHelpOrVersion(int argc, char* argv[]) {
    const QStringList arguments = ArgumentsOf(argc, argv);
    if (!AsksForHelpOrVersion(arguments)) {
        return std::nullopt;
    }
    // The help names the program as an application object has it, and a core
    // one needs no display. Its texts are made once the translations are in.
    QCoreApplication app(argc, argv);
    InstallTranslations();
    Parser p;
    p.parser.parse(arguments);
#ifdef Q_OS_WIN
    // Qt shows the answer in a box where the program has no console.
    if (p.parser.isSet(p.help)) {
        p.parser.showHelp(0); // does not return
    }
    p.parser.showVersion(); // does not return
#else
    const QString program = ProgramName(arguments);
    if (p.parser.isSet(p.help)) {
        return Print(p.parser.helpText(), program);
    }
    return Print(QCoreApplication::applicationName() + QLatin1Char(' ') +
                     QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                 program);
#endif
}

QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList left = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const std::optional<QByteArray> name = QtName(arguments[i]);
        const QtOption* option = name ? FindQtOption(*name) : nullptr;
        if (option != nullptr) {
            i += option->takesValue && i + 1 < arguments.size() ? 1 : 0;
        } else if (!name || !IsQtWordWithValue(*name)) {
            left << arguments[i];
        }
    }
    return left;
}

std::optional<QString> UsageError(const QStringList& arguments) {
    Parser p;
    if (!p.parser.parse(arguments)) {
        const QStringList unknown = p.parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            return p.parser.errorText();
        }
        return QCoreApplication::translate("CommandLine", "Unknown option '%1'.")
            .arg(Shown(unknown.constFirst()));
    }
    if (!p.parser.positionalArguments().isEmpty()) {
        return QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
            .arg(Shown(p.parser.positionalArguments().constFirst()));
    }
    return std::nullopt;
}

int ReportUsageError(const QStringList& arguments, const QString& error) {
    const QString program = ProgramName(arguments);
    const QString hint =
        QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
            .arg(program);
    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(program), qPrintable(error), qPrintable(hint));
    return UsageErrorStatus;
}

std::optional<int> RejectUnknownArguments(const QStringList& arguments) {
    if (const std::optional<QString> error = UsageError(arguments)) {
        return ReportUsageError(arguments, *error);
    }
    return std::nullopt;
}

} // namespace tikora
