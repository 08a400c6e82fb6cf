// The five time-control values in the settings file: loading them and saving
// them, in the order the time control's table lists them.
//
// Knows nothing of widgets: it gives and takes TimeControl values, and the
// window brings a loaded value into its field's range. Shows no message
// itself; LoadSettings hands its complaints back for the window to show, and
// SaveSettings tells whether the save reached the file, or why not.
#pragma once

#include "core/TimeControl.h"
#include "settings/IniFile.h"

#include <QString>
#include <QStringList>
#include <string_view>

namespace tikora {

inline constexpr std::string_view SettingsSection = "Default";

struct LoadedSettings {
    TimeControl values;
    QStringList messages; // one for each stored value that is no whole number
};

// Each value from its key, or from the default when the key is missing, as
// read: not brought into any range. A stored value that is no whole number
// keeps the value `current` holds, which its message names; the keys after
// it are still read. The check box is checked exactly when its key holds
// "yes".
LoadedSettings LoadSettings(const QString& path, const TimeControl& current);

// Writes the five keys in order with `values`, in one save of the file
// (WriteIniStrings), after making the user's folder when the file goes
// there: all five land, or none, and the failure is a sentence for standard
// error naming the file (or the want of one) and the reason.
IniWriteResult SaveSettings(const QString& path, const TimeControl& values);

} // namespace tikora
