// Where the settings file is kept.
//
// Beside the real executable, when a Varnel.ini stands there or the user
// running the clock may create one there; otherwise, and whenever the
// executable's folder cannot be known or named, in the user's own
// configuration folder for the clock (~/.config/tikora on Linux,
// %LOCALAPPDATA%\tikora on Windows), which the first save makes, private to
// the user. A build for a system-wide package keeps it in the user's folder
// always, so that nothing is ever written among the installed files.
#pragma once

#include <QString>
#include <string_view>
#include <system_error>

namespace tikora {

inline constexpr std::string_view SettingsFileName = "Varnel.ini";

enum class SettingsPlaces {
    BesideTheProgramFirst,
    PerUserOnly, // a system-wide install, for every user, root included
};

// Varnel.ini's path, chosen once at start-up. Empty when not even the user's
// folder can be named (no absolute configuration folder in the environment):
// then the defaults are read and nothing is written.
QString SettingsFilePath(SettingsPlaces places = SettingsPlaces::BesideTheProgramFirst);

// Why the user's folder cannot be named, such as "HOME is not set to an
// absolute path", in words for a message; empty when it can.
QString NoSettingsPathReason();

// Makes the user's folder when the path is in it; true when a save to the
// path may go ahead, else false with the reason in `why`.
bool PrepareSettingsFolder(const QString& path, std::error_code& why);

} // namespace tikora
