// The five fields of the time control, in one table: the key that stores each
// in the settings file, its range and step, and the value it has when the
// window opens.
//
// The window builds its fields from this table and the settings file walks it,
// so a range or a design value is written once. Plain data: it knows nothing
// of widgets or files; the window alone knows which control plays which role.
#pragma once

#include "core/TranslationMarks.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tikora {

enum class TimeControlRole { StartTime, AddedTime, AddedTimeMoves, Increment, UseAddedTime };

struct TimeControlField {
    TimeControlRole role;
    std::string_view keyAsRead;    // key names match without regard to case,
    std::string_view keyAsWritten; // so both stand for the same entry
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t step;
    std::int32_t designValue; // the check box: 1 checked, 0 not
    std::string_view meaning; // the field as messages name it, in English (translated where shown)

    constexpr bool IsCheckBox() const { return role == TimeControlRole::UseAddedTime; }
};

// In the order the settings file reads and writes them.
inline constexpr std::array<TimeControlField, 5> TimeControlFields{{
    {TimeControlRole::StartTime, "Basetime", "Basetime", 1, 600, 1, 20,
     QT_TRANSLATE_NOOP("TimeControl", "the start time")},
    {TimeControlRole::AddedTime, "Addtime", "Addtime", 0, 300, 1, 10,
     QT_TRANSLATE_NOOP("TimeControl", "the added time")},
    {TimeControlRole::AddedTimeMoves, "AddtimeMoves", "AddtimeMoves", 10, 100, 10, 40,
     QT_TRANSLATE_NOOP("TimeControl", "the move count")},
    {TimeControlRole::Increment, "Movetime", "Movetime", 0, 300, 1, 0,
     QT_TRANSLATE_NOOP("TimeControl", "the increment")},
    {TimeControlRole::UseAddedTime, "Usetime", "usetime", 0, 1, 1, 0,
     QT_TRANSLATE_NOOP("TimeControl", "the added-time option")},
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

} // namespace tikora
