// The five time-control fields as the settings file sees them.
//
// The main window implements this, so the settings code reads and fills the
// fields without knowing any widget. Setting a value brings it into the
// field's range; reading one gives what the field holds, unclamped.
#pragma once

#include <cstdint>

namespace tikora {

enum class SettingsField {
    StartTime,      // SpinEdit1, minutes
    AddedTime,      // SpinEdit40Moves, minutes
    AddedTimeMoves, // SpinEditMoves, full moves
    Increment,      // SpinEdit3, seconds
};

class SettingsFields {
public:
    virtual ~SettingsFields() = default;

    virtual std::int32_t FieldValue(SettingsField field) const = 0;
    virtual void SetFieldValue(SettingsField field, std::int32_t value) = 0;
    virtual bool UseAddedTime() const = 0; // CheckBox40Moves
    // Runs the check box's click handler when the state changes, as a click would.
    virtual void SetUseAddedTime(bool checked) = 0;
};

} // namespace tikora
