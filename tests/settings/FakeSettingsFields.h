// Stand-in for the main window's five time-control fields: the ranges and
// design values of the real spin fields and check box, nothing else.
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
    struct Range {
        std::int32_t minimum;
        std::int32_t maximum;
    };

    static Range RangeOf(SettingsField field) {
        switch (field) {
        case SettingsField::StartTime:
            return {1, 600};
        case SettingsField::AddedTime:
            return {0, 300};
        case SettingsField::AddedTimeMoves:
            return {10, 100};
        case SettingsField::Increment:
            return {0, 300};
        }
        return {0, 0};
    }

    std::int32_t FieldValue(SettingsField field) const override { return values_.at(field); }

    void SetFieldValue(SettingsField field, std::int32_t value) override {
        const Range range = RangeOf(field);
        values_[field] = std::clamp(value, range.minimum, range.maximum);
    }

    bool UseAddedTime() const override { return checked_; }

    void SetUseAddedTime(bool checked) override {
        if (checked != checked_) {
            ++clickHandlerRuns;
        }
        checked_ = checked;
    }

    void SetRaw(SettingsField field, std::int32_t value) { values_[field] = value; }

    int clickHandlerRuns = 0;

private:
    std::map<SettingsField, std::int32_t> values_{{SettingsField::StartTime, 20},
                                                  {SettingsField::AddedTime, 10},
                                                  {SettingsField::AddedTimeMoves, 40},
                                                  {SettingsField::Increment, 0}};
    bool checked_ = false;
};

} // namespace tikora
