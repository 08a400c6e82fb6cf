// The command line: --help and --version are answered in the terminal,
// without a window, and anything else the clock does not know ends it with a
// message. Qt's own options (-display, -platform, -style...) are taken by the
// application object, which needs a display, so the answer comes in two
// steps: one before the application object exists, one after it took its own.
#pragma once

#include <QStringList>
#include <optional>

namespace tikora {

// Before the application object: prints the help or the version when asked
// for and gives the exit status; gives nothing when the window should open.
// Options it does not know are left for RejectUnknownArguments, since they may
// be Qt's.
std::optional<int> AnswerHelpOrVersion(int argc, char* argv[]);

// After the application object took Qt's options from `arguments`: prints
// what is left that the clock does not know and gives the exit status, or
// gives nothing when there is nothing left.
std::optional<int> RejectUnknownArguments(const QStringList& arguments);

} // namespace tikora
