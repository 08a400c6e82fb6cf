// The five time-control values in the settings file: loading them into the
// window's fields and saving them back, in the order the time control's table
// lists them.
//
// Knows nothing of widgets: it goes through SettingsFields. Shows no message
// itself; LoadSettings hands its complaints back for the window to show, and
// SaveSettings tells whether the save reached the file, or why not.
#pragma once

#include "settings/IniFile.h"
#include "settings/SettingsFields.h"

#include <QString>
#include <QStringList>
#include <string_view>

namespace tikora {

inline constexpr std::string_view SettingsSection = "Default";

// Sets each field from its key, or from the default when the key is missing.
// A stored value that is no whole number leaves its field as it is and gives
// one message; the keys after it are still read. The check box is checked
// exactly when its key holds "yes".
QStringList LoadSettings(const QString& path, SettingsFields& fields);

// Writes the five keys in order with the fields' values as they stand, in one
// save of the file (WriteIniStrings), after making the user's folder when the
// file goes there: all five land, or none, and the failure is a sentence for
// standard error naming the file (or the want of one) and the reason.
IniWriteResult SaveSettings(const QString& path, const SettingsFields& fields);

} // namespace tikora
