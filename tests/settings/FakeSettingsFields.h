// Stand-in for the main window's five time-control fields: the ranges and
// design values of the time control's table, nothing else.
//
// Setting a value clamps it into the field's range, reading gives what the
// field holds; SetRaw puts in an unclamped value, as typing would.
#pragma once

#include "settings/SettingsFields.h"

#include <algorithm>
#include <map>

namespace tikora {

class FakeSettingsFields : public SettingsFields {
public:
    FakeSettingsFields() {
        for (const TimeControlField& field : TimeControlFields) {
            if (!field.IsCheckBox()) {
                values_[field.role] = field.designValue;
            }
        }
    }

    std::int32_t FieldValue(TimeControlRole field) const override { return values_.at(field); }

    void SetFieldValue(TimeControlRole field, std::int32_t value) override {
        const TimeControlField& row = FieldOf(field);
        values_[field] = std::clamp(value, row.minimum, row.maximum);
    }

    bool UseAddedTime() const override { return checked_; }

    void SetUseAddedTime(bool checked) override {
        if (checked != checked_) {
            ++clickHandlerRuns;
        }
        checked_ = checked;
    }

    void SetRaw(TimeControlRole field, std::int32_t value) { values_[field] = value; }

    int clickHandlerRuns = 0;

private:
    std::map<TimeControlRole, std::int32_t> values_;
    bool checked_ = DesignValue(TimeControlRole::UseAddedTime) != 0;
};

} // namespace tikora
