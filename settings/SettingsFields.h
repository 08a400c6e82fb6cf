// The five time-control fields as the settings file sees them.
//
// The main window implements this, so the settings code reads and fills the
// fields without knowing any widget. Setting a value brings it into the
// field's range; reading one gives the value as the range allows, as leaving
// the field would make it, even while a number is still being typed.
#pragma once

#include "core/TimeControl.h"

#include <cstdint>

namespace tikora {

class SettingsFields {
public:
    virtual ~SettingsFields() = default;

    // The four number fields; the check box has its own pair below.
    virtual std::int32_t FieldValue(TimeControlRole field) const = 0;
    virtual void SetFieldValue(TimeControlRole field, std::int32_t value) = 0;
    virtual bool UseAddedTime() const = 0; // CheckBox40Moves
    // Runs the check box's click handler when the state changes, as a click would.
    virtual void SetUseAddedTime(bool checked) = 0;
};

} // namespace tikora
