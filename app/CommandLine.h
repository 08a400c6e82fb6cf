// The command line: --help and --version are answered in the terminal,
// without a window, and anything else the clock does not know ends it with a
// message. Qt's own options (-display, -platform, -style...) are taken by the
// application object, which needs a display, so the answer comes in two
// steps: one before the application object exists, one after it took its own.
// Where no display can be opened, the second step is made without it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tikora {

// Before the application object: prints the help or the version when asked
// for and gives the exit status, 1 when standard output would not take it;
// gives nothing when the window should open. Options it does not know are
// left for RejectUnknownArguments, since they may be Qt's.
std::optional<int> AnswerHelpOrVersion(int argc, char* argv[]);

// The program's arguments as Qt reads them, its name first.
QStringList ArgumentsOf(int argc, char* argv[]);

// `arguments` without Qt's own options and their values, as Qt's application
// objects and its X11 platform take them from a command line. For where no
// display could be opened, so Qt took nothing: an option of Qt's missing
// from this list is then told as unknown, but never stops a window.
QStringList WithoutQtOptions(const QStringList& arguments);

// What is wrong with `arguments` once Qt's options are taken from them: the
// first option or argument the clock does not know, cut when long; nothing
// when all is well.
std::optional<QString> UsageError(const QStringList& arguments);

// Prints a usage error for the program named by `arguments`' first and gives
// the exit status a usage error has.
int ReportUsageError(const QStringList& arguments, const QString& error);

// After the application object took Qt's options from `arguments`: prints
// what is left that the clock does not know and gives the exit status, or
// gives nothing when there is nothing left.
std::optional<int> RejectUnknownArguments(const QStringList& arguments);

} // namespace tikora
