// The five time-control values in the settings file: which key holds which
// field, and loading them into the window's fields and saving them back.
//
// Knows nothing of widgets: it goes through SettingsFields. Shows no message
// itself; LoadSettings hands its complaints back for the window to show, and
// SaveSettings only tells whether every write reached the file.
#pragma once

#include "settings/SettingsFields.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string_view>

namespace tikora {

inline constexpr std::string_view SettingsFileName = "Varnel.ini";
inline constexpr std::string_view SettingsSection = "Default";

struct SettingsKey {
    std::string_view readName;          // names match without regard to case,
    std::string_view writtenName;       // so both stand for the same entry
    std::optional<SettingsField> field; // none: the added-time check box
    std::string_view defaultText;       // equals the field's design value
    std::string_view meaning;           // the field as messages name it
};

// In the order they are read and written.
inline constexpr std::array<SettingsKey, 5> SettingsKeys{{
    {"Basetime", "Basetime", SettingsField::StartTime, "20", "the start time"},
    {"Addtime", "Addtime", SettingsField::AddedTime, "10", "the added time"},
    {"AddtimeMoves", "AddtimeMoves", SettingsField::AddedTimeMoves, "40", "the move count"},
    {"Movetime", "Movetime", SettingsField::Increment, "0", "the increment"},
    {"Usetime", "usetime", std::nullopt, "no", "the added-time option"},
}};

// Varnel.ini in the folder of the running executable, links resolved.
QString SettingsFilePath();

// Sets each field from its key, or from the default when the key is missing.
// A stored value that is no whole number leaves its field as it is and gives
// one message; the keys after it are still read. The check box is checked
// exactly when its key holds "yes".
QStringList LoadSettings(const QString& path, SettingsFields& fields);

// Writes the five keys in order, each as its own write, with the fields'
// values as they stand. Stops at the first write that fails and returns false;
// the keys written before it stay written.
bool SaveSettings(const QString& path, const SettingsFields& fields);

} // namespace tikora
