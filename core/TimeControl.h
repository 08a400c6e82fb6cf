// The five fields of the time control, in one table: the key that stores each
// in the settings file, its range and step, and the value it has when the
// window opens.
//
// The window builds its fields from this table and the settings file walks it,
// so a range or a design value is written once. Plain data: it knows nothing
// of widgets or files; the window alone knows which control plays which role.
// A TimeControl holds the five values at one moment: the window reads one from
// its fields when the engine or the settings file needs them.
#pragma once

#include "core/TranslationMarks.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tikora {

enum class TimeControlRole { StartTime, AddedTime, AddedTimeMoves, Increment, UseAddedTime };

struct TimeControl {
    std::int32_t StartTime = 0;      // minutes
    std::int32_t AddedTime = 0;      // minutes
    std::int32_t AddedTimeMoves = 0; // full moves
    std::int32_t Increment = 0;      // seconds
    bool UseAddedTime = false;

    bool operator==(const TimeControl&) const = default;
};

struct TimeControlField {
    TimeControlRole role;
    std::string_view keyAsRead;    // key names match without regard to case,
    std::string_view keyAsWritten; // so both stand for the same entry
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t step;
    std::int32_t designValue; // the check box: 1 checked, 0 not
    std::string_view meaning; // the field as messages name it, in English (translated where shown)
    std::int32_t TimeControl::*number; // the value it holds; none for the check box

    constexpr bool IsCheckBox() const { return role == TimeControlRole::UseAddedTime; }
};

// In the order the settings file reads and writes them.
inline constexpr std::array<TimeControlField, 5> TimeControlFields{{
    {TimeControlRole::StartTime, "Basetime", "Basetime", 1, 600, 1, 20,
     QT_TRANSLATE_NOOP("TimeControl", "the start time"), &TimeControl::StartTime},
    {TimeControlRole::AddedTime, "Addtime", "Addtime", 0, 300, 1, 10,
     QT_TRANSLATE_NOOP("TimeControl", "the added time"), &TimeControl::AddedTime},
    {TimeControlRole::AddedTimeMoves, "AddtimeMoves", "AddtimeMoves", 10, 100, 10, 40,
     QT_TRANSLATE_NOOP("TimeControl", "the move count"), &TimeControl::AddedTimeMoves},
    {TimeControlRole::Increment, "Movetime", "Movetime", 0, 300, 1, 0,
     QT_TRANSLATE_NOOP("TimeControl", "the increment"), &TimeControl::Increment},
    {TimeControlRole::UseAddedTime, "Usetime", "usetime", 0, 1, 1, 0,
     QT_TRANSLATE_NOOP("TimeControl", "the added-time option"), nullptr},
}};

constexpr const TimeControlField& FieldOf(TimeControlRole role) {
    for (const TimeControlField& field : TimeControlFields) {
        if (field.role == role) {
            return field;
        }
    }
    return TimeControlFields.front(); // unreachable: every role has a row
}

constexpr std::int32_t DesignValue(TimeControlRole role) {
    return FieldOf(role).designValue;
}

// The values the window opens with.
constexpr TimeControl DesignTimeControl() {
    TimeControl values;
    for (const TimeControlField& field : TimeControlFields) {
        if (field.IsCheckBox()) {
            values.UseAddedTime = field.designValue != 0;
        } else {
            values.*field.number = field.designValue;
        }
    }
    return values;
}

} // namespace tikora
